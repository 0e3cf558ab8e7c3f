#!/usr/bin/python
# SPDX-License-Identifier: MIT
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: meter_info
short_description: A QX-2700 meter's settings, identity and firmware version as facts
description:
  - Reads the meter through the installed C(quillspan-cli) (identity and status
    queries only; nothing is set) and returns what it holds.
  - The same values are set as the fact C(quillspan_meter).
version_added: "1.0.0"
author:
  - Quillspan developers
extends_documentation_fragment:
  - quillspan.meters.connection
  - quillspan.meters.connection.one_meter
notes:
  - Supports check mode; it changes nothing either way.
attributes:
  check_mode:
    support: full
  diff_mode:
    support: none
  facts:
    support: full
'''

EXAMPLES = r'''
- name: What TT-103 holds
  quillspan.meters.meter_info:
    port: socket://10.1.3.20:4001
  register: tt103

- ansible.builtin.debug:
    msg: "{{ tt103.identity.meter }} version {{ tt103.firmware_version }}, talk interval {{ tt103.settings.talkInterval }} s"
'''

RETURN = r'''
settings:
  description: The meter's settings by field name (the fields its class and kind report), codes with their names.
  returned: success
  type: dict
  sample: {"inputClass": 1, "inputClassName": "voltage", "alarmHigh": 150.5, "talkInterval": 10}
identity:
  description: The meter's model number, kind name and whether it is the panel-mount unit.
  returned: success
  type: dict
  sample: {"model": 6, "meter": "QX-2700 (Panel Mount)", "panelMount": true}
firmware_version:
  description: The firmware version the meter reports.
  returned: success
  type: float
  sample: 6.5
summary:
  description: The settings summary's lines, in English.
  returned: success
  type: list
  elements: str
ansible_facts:
  description: C(quillspan_meter) with C(port), C(settings), C(identity) and C(firmware_version).
  returned: success
  type: dict
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.quillspan.meters.plugins.module_utils.quillspan_cli import (
    METER_ARGS, one_report, reason, run_cli)


def main():
    module = AnsibleModule(argument_spec=dict(METER_ARGS), supports_check_mode=True)
    rc, objects, err = run_cli(module, ['--port', module.params['port'], 'read'])
    report = one_report(module, rc, objects, err)
    if report.get('status') != 0 or 'settings' not in report:
        module.fail_json(msg=reason(report, err), rc=rc)
    facts = dict(
        port=module.params['port'],
        settings=report['settings'],
        identity=dict((k, report[k]) for k in ('model', 'meter', 'panelMount') if k in report),
        firmware_version=report.get('version'),
    )
    module.exit_json(changed=False, summary=report.get('summary', []), ansible_facts=dict(quillspan_meter=facts),
                     **dict((k, v) for k, v in facts.items() if k != 'port'))


if __name__ == '__main__':
    main()
