# SPDX-License-Identifier: MIT
# -*- coding: utf-8 -*-
# The one way the modules reach a meter: the installed quillspan-cli and
# its JSON.  No module speaks to a meter itself.
from __future__ import absolute_import, division, print_function

__metaclass__ = type

import csv
import json
import os
import tempfile

# The options every module that reaches a meter takes.
METER_ARGS = dict(
    port=dict(type='str', required=True),
    baud=dict(type='int', default=9600),
    cli=dict(type='path'),
)


def find_cli(module):
    """The quillspan-cli to run: the cli option, then QUILLSPAN_CLI, then PATH."""
    path = module.params.get('cli') or os.environ.get('QUILLSPAN_CLI')
    if path:
        if not os.access(path, os.X_OK):
            module.fail_json(msg='quillspan-cli not found at %s' % path)
        return path
    return module.get_bin_path('quillspan-cli', required=True)


def run_cli(module, args):
    """Runs quillspan-cli --json with args; (status, JSON objects, stderr)."""
    command = [find_cli(module), '--json', '--baud', str(module.params['baud'])] + list(args)
    # The JSON is English whatever the machine's language; the words too.
    env = dict(LC_ALL='C.UTF-8', LANG='C.UTF-8', LANGUAGE='')
    rc, out, err = module.run_command(command, environ_update=env)
    objects = []
    for line in out.splitlines():
        line = line.strip()
        if line.startswith('{'):
            try:
                objects.append(json.loads(line))
            except ValueError:
                module.fail_json(msg='quillspan-cli printed a line that is not JSON: %s' % line, rc=rc, stderr=err)
    return rc, objects, err


def reason(report, err):
    """Why quillspan-cli did not do it, in its own words."""
    return report.get('error') or err.strip() or 'quillspan-cli gave no reason'


def cell(value):
    """A manifest cell: switches as on/off, the rest as text."""
    if isinstance(value, bool):
        return 'on' if value else 'off'
    return str(value)


class Manifest(object):
    """A fleet manifest in a directory of its own, a row per meter: its port,
    tag, file and overrides as the manifest's columns, so that the command
    line checks every value as it checks a plant's manifest.  `meters` is a
    list of dicts with port, tag, file and values; a row leaves empty what
    its meter does not override."""

    def __init__(self, module, meters):
        # Ansible removes its temporary directory when the module ends.
        self.path = os.path.join(tempfile.mkdtemp(dir=module.tmpdir), 'meters.csv')
        keys = sorted(set(k for m in meters for k in (m.get('values') or {})))
        header = ['port', 'tag', 'file'] + keys
        with open(self.path, 'w', newline='', encoding='utf-8') as f:
            writer = csv.writer(f, lineterminator='\n')
            writer.writerow(header)
            for m in meters:
                values = m.get('values') or {}
                file = os.path.abspath(os.path.expanduser(m['file'])) if m.get('file') else ''
                writer.writerow([m['port'], m['tag'], file] + [cell(values[k]) if k in values else '' for k in keys])


def one_report(module, rc, objects, err):
    """The meter's JSON object, or a failure with the command line's refusal."""
    reports = [o for o in objects if 'tag' in o or 'port' in o]
    if not reports:
        refusal = objects[0] if objects else {}
        module.fail_json(msg=reason(refusal, err), rc=rc)
    return reports[0]


def reports_by_tag(module, rc, objects, err):
    """Each meter's JSON object by its tag, or a failure with the command
    line's refusal when it printed none."""
    reports = dict((o['tag'], o) for o in objects if 'tag' in o)
    if not reports:
        refusal = objects[0] if objects else {}
        module.fail_json(msg=reason(refusal, err), rc=rc)
    return reports


def before_after(differences):
    """The drifted fields by name: the meter's values, then the wanted ones."""
    before = dict((d['field'], d['meter']) for d in differences)
    after = dict((d['field'], d['file']) for d in differences)
    return before, after
