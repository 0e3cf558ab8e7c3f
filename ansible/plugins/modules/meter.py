#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: meter
short_description: Keep a QX-2700 meter's settings as a .qsf file (and overrides) say
description:
  - Reads the meter through the installed C(quillspan-cli) and compares every
    value the file holds that the meter reports, the thermocouple type and the
    talk interval included.
  - In check mode it reports which fields would change and sends no setting
    command to the meter (only the identity and status queries).
  - Otherwise, when a field differs, it writes the meter as C(quillspan-cli fleet apply)
    does (thermocouple type change, configuration write, talk interval, then a
    read-back), and the write is recorded in the managed machine's change history.
  - A meter that already matches is left alone and reported as unchanged.
version_added: "1.0.0"
author:
  - Quillspan developers
options:
  port:
    description:
      - The meter's serial device on the managed machine (C(/dev/ttyUSB0)) or
        its device server (C(rfc2217://HOST:PORT), C(socket://HOST:PORT)).
    type: str
    required: true
  file:
    description:
      - A C(.qsf) configuration file on the managed machine, what the meter
        should hold.
      - Without it, C(values) must give every field the meter's input class holds.
    type: path
  values:
    description:
      - Fields that differ from C(file) for this meter, by the names of a fleet
        manifest's columns (C(inputClass), C(unitsCode), C(decimalPoint),
        C(alarmHigh), C(alarmLow), C(alarmLowOn), C(alarmHighOn), C(voltRangeLow),
        C(voltRangeHigh), C(currRangeLow), C(currRangeHigh), C(deadband),
        C(tcOffset), C(scaleLow), C(scaleHigh), C(tcType), C(talkInterval)).
      - Switches take C(true)/C(false) or C(on)/C(off); numbers as numbers.
    type: dict
    default: {}
  tag:
    description:
      - The meter's name in the plant, used in reports; defaults to C(port).
    type: str
  baud:
    description: The serial line's baud rate.
    type: int
    default: 9600
  cli:
    description:
      - The C(quillspan-cli) program to run. Without it, the environment
        variable C(QUILLSPAN_CLI), then the managed machine's C(PATH).
    type: path
notes:
  - Supports check mode and diff mode.
  - The history is the one C(quillspan-cli) keeps for the remote user
    (under C($XDG_DATA_HOME/Quillspan)); set C(XDG_DATA_HOME) through the
    play's C(environment) to keep another.
attributes:
  check_mode:
    support: full
  diff_mode:
    support: full
'''

EXAMPLES = r'''
- name: Line 3 transmitter as the plant template says, with its own alarm
  quillspan.meters.meter:
    port: socket://10.1.3.20:4001
    tag: TT-103
    file: /srv/quillspan/voltage.qsf
    values:
      alarmHigh: 150.5
      talkInterval: 10

- name: What would change (nothing is sent)
  quillspan.meters.meter:
    port: /dev/ttyUSB0
    file: /srv/quillspan/voltage.qsf
  check_mode: true
  diff: true
'''

RETURN = r'''
differences:
  description: Each field that differed before the run, as the meter held it and as it should be.
  returned: success
  type: list
  elements: dict
  sample: [{"field": "talkInterval", "meter": 20, "file": 10}]
diff:
  description: The drifted fields by name, before (the meter) and after (the file and overrides).
  returned: success, in diff mode
  type: dict
  sample: {"before": {"talkInterval": 20}, "after": {"talkInterval": 10}}
not_compared:
  description: Values the file holds that this meter does not report, with why (C(standardMeter), C(otherClass)).
  returned: success
  type: list
  elements: dict
  sample: [{"field": "deadband", "why": "standardMeter"}]
settings:
  description: The meter's settings by field name, after the run (before it in check mode).
  returned: success
  type: dict
  sample: {"inputClass": 1, "alarmHigh": 150.5, "talkInterval": 10}
meter:
  description: The meter's model, kind and firmware version.
  returned: success
  type: dict
  sample: {"model": 6, "panelMount": true, "version": 6.5}
written:
  description: The fields the write sent and the meter acknowledged.
  returned: when a write ran
  type: list
  elements: str
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.quillspan.meters.plugins.module_utils.quillspan_cli import (
    METER_ARGS, Manifest, before_after, one_report, reason, run_cli)

# Statuses of quillspan-cli: 0 as the file says, 1 differs.
DIFFERS = 1


def identity(report):
    return dict((k, report[k]) for k in ('model', 'panelMount', 'version') if k in report)


def main():
    args = dict(METER_ARGS)
    args.update(
        file=dict(type='path'),
        values=dict(type='dict', default={}),
        tag=dict(type='str'),
    )
    module = AnsibleModule(argument_spec=args, supports_check_mode=True)
    p = module.params
    manifest = Manifest(module, p['port'], p['tag'] or p['port'], p['file'], p['values'])

    rc, objects, err = run_cli(module, ['fleet', 'audit', manifest.path])
    audit = one_report(module, rc, objects, err)
    if audit.get('outcome') == 'not read' or audit.get('status') not in (0, DIFFERS):
        module.fail_json(msg=reason(audit, err), rc=rc, meter=identity(audit))
    differences = audit.get('differences', [])
    before, after = before_after(differences)
    result = dict(changed=bool(differences), differences=differences, not_compared=audit.get('notCompared', []),
                  settings=audit.get('settings', {}), meter=identity(audit))
    if module._diff:
        result['diff'] = dict(before=before, after=after)
    if not differences or module.check_mode:
        module.exit_json(**result)

    rc, objects, err = run_cli(module, ['fleet', 'apply', manifest.path])
    applied = one_report(module, rc, objects, err)
    result.update(written=applied.get('written', []), settings=applied.get('settings', result['settings']))
    if applied.get('status') != 0:
        result.update(unconfirmed=applied.get('unconfirmed', []), not_written=applied.get('notWritten', []),
                      remaining=applied.get('differences', []))
        module.fail_json(msg=reason(applied, err), rc=rc, **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
