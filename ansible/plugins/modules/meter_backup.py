#!/usr/bin/python
# SPDX-License-Identifier: MIT
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: meter_backup
short_description: Save a QX-2700 meter's settings as a .qsf file on the managed machine
description:
  - Reads the meter through the installed C(quillspan-cli read -o) and keeps its
    settings in C(dest), a configuration file the window and C(quillspan-cli write)
    load again.
  - An existing C(dest) with the same settings is left as it is (unchanged).
  - The role C(quillspan.meters.backup) runs this and, if asked, fetches the
    file to the controller.
version_added: "1.0.0"
author:
  - Quillspan developers
extends_documentation_fragment:
  - quillspan.meters.connection
  - quillspan.meters.connection.one_meter
options:
  dest:
    description: Where the C(.qsf) file goes on the managed machine; its folder must exist.
    type: path
    required: true
notes:
  - Supports check mode (the meter is read, the file is not written).
attributes:
  check_mode:
    support: full
  diff_mode:
    support: none
'''

EXAMPLES = r'''
- name: Keep TT-103's settings
  quillspan.meters.meter_backup:
    port: socket://10.1.3.20:4001
    dest: /srv/quillspan/backups/TT-103.qsf
'''

RETURN = r'''
dest:
  description: The file written (or that would be).
  returned: success
  type: str
settings:
  description: The meter's settings by field name.
  returned: success
  type: dict
'''

import filecmp
import os
import shutil

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.quillspan.meters.plugins.module_utils.quillspan_cli import (
    METER_ARGS, one_report, reason, run_cli)


def main():
    args = dict(METER_ARGS)
    args.update(dest=dict(type='path', required=True))
    module = AnsibleModule(argument_spec=args, supports_check_mode=True)
    dest = module.params['dest']
    fresh = os.path.join(module.tmpdir, 'meter.qsf')
    rc, objects, err = run_cli(module, ['--port', module.params['port'], 'read', '-o', fresh])
    report = one_report(module, rc, objects, err)
    if report.get('status') != 0 or not os.path.isfile(fresh):
        module.fail_json(msg=reason(report, err), rc=rc)
    changed = not (os.path.isfile(dest) and filecmp.cmp(fresh, dest, shallow=False))
    if changed and not module.check_mode:
        # Into the folder first, then renamed: a reader never sees half a file.
        staged = dest + '.part'
        shutil.copyfile(fresh, staged)
        module.atomic_move(staged, dest)
    module.exit_json(changed=changed, dest=dest, settings=report.get('settings', {}))


if __name__ == '__main__':
    main()
