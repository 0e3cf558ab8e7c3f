#!/usr/bin/python
# SPDX-License-Identifier: MIT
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
  - With C(meters), one call keeps all of a site's meters, read at once by one
    C(quillspan-cli fleet audit) and written by one C(fleet apply), much
    faster than a task per meter, whose every run costs Ansible's own start.
version_added: "1.0.0"
author:
  - Quillspan developers
extends_documentation_fragment:
  - quillspan.meters.connection
options:
  port:
    description:
      - The meter's serial device on the managed machine (C(/dev/ttyUSB0)) or
        its device server (C(rfc2217://HOST:PORT), C(socket://HOST:PORT)).
      - One of C(port) and C(meters) is required.
    type: str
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
      - Also called C(overrides), a name Jinja does not take for a dictionary's
        own C(values) method in C(item.overrides).
    type: dict
    aliases: [overrides]
    default: {}
  tag:
    description:
      - The meter's name in the plant, used in reports; defaults to C(port).
    type: str
  meters:
    description:
      - Many meters at once, instead of C(port), C(file), C(values) and C(tag).
      - Results come back per meter in C(meters), the diff keyed by tag.
      - A meter that cannot be read or written fails the task; the others are
        still read (and, outside check mode, written), and their results returned.
    type: list
    elements: dict
    suboptions:
      port:
        description: As the module's C(port).
        type: str
        required: true
      file:
        description: As the module's C(file).
        type: path
      values:
        description: As the module's C(values).
        type: dict
        aliases: [overrides]
        default: {}
      tag:
        description: As the module's C(tag); unique among C(meters). Defaults to C(port).
        type: str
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

- name: All of a site's meters in one call, as the inventory lists them
  quillspan.meters.meter:
    meters: "{{ quillspan_meters }}"

- name: All of line 3's meters in one call
  quillspan.meters.meter:
    meters:
      - {port: "socket://10.1.3.20:4001", tag: TT-103, file: /srv/quillspan/voltage.qsf}
      - port: socket://10.1.3.20:4002
        tag: TT-104
        file: /srv/quillspan/voltage.qsf
        values: {alarmHigh: 120}
'''

RETURN = r'''
meters:
  description:
    - With the C(meters) option, each meter's result in the order given, with
      the keys below (C(differences), C(not_compared), C(settings), C(meter),
      C(written) and the rest) and its C(tag), C(port) and C(changed); a meter
      that failed has C(failed) and C(msg).
  returned: with C(meters)
  type: list
  elements: dict
  sample: [{"tag": "TT-103", "port": "socket://10.1.3.20:4001", "changed": true,
            "differences": [{"field": "talkInterval", "meter": 20, "file": 10}]}]
differences:
  description: Each field that differed before the run, as the meter held it and as it should be.
  returned: success, for one meter
  type: list
  elements: dict
  sample: [{"field": "talkInterval", "meter": 20, "file": 10}]
diff:
  description:
    - The drifted fields by name, before (the meter) and after (the file and overrides).
    - "With C(meters), keyed by tag first: C(before.TT-103.talkInterval)."
  returned: success, in diff mode
  type: dict
  sample: {"before": {"talkInterval": 20}, "after": {"talkInterval": 10}}
not_compared:
  description: Values the file holds that this meter does not report, with why (C(standardMeter), C(otherClass)).
  returned: success, for one meter
  type: list
  elements: dict
  sample: [{"field": "deadband", "why": "standardMeter"}]
settings:
  description: The meter's settings by field name, after the run (before it in check mode).
  returned: success, for one meter
  type: dict
  sample: {"inputClass": 1, "alarmHigh": 150.5, "talkInterval": 10}
meter:
  description: The meter's model, kind and firmware version.
  returned: success, for one meter
  type: dict
  sample: {"model": 6, "panelMount": true, "version": 6.5}
written:
  description: The fields the write sent and the meter acknowledged.
  returned: when a write ran, for one meter
  type: list
  elements: str
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.quillspan.meters.plugins.module_utils.quillspan_cli import (
    METER_ARGS, Manifest, before_after, reason, reports_by_tag, run_cli)

# Statuses of quillspan-cli: 0 as the file says, 1 differs.
DIFFERS = 1


def identity(report):
    return dict((k, report[k]) for k in ('model', 'panelMount', 'version') if k in report)


def audited(report):
    """A meter's result from its audit line; `failed` with `msg` when it was not read."""
    differences = report.get('differences', [])
    result = dict(tag=report['tag'], port=report.get('port'), changed=bool(differences), differences=differences,
                  not_compared=report.get('notCompared', []), settings=report.get('settings', {}),
                  meter=identity(report))
    if report.get('outcome') == 'not read' or report.get('status') not in (0, DIFFERS):
        result.update(changed=False, failed=True, msg=reason(report, ''))
    return result


def applied(result, report):
    """The apply's outcome added to a drifted meter's result."""
    result.update(written=report.get('written', []), settings=report.get('settings', result['settings']))
    if report.get('status') != 0:
        result.update(failed=True, msg=reason(report, ''), unconfirmed=report.get('unconfirmed', []),
                      not_written=report.get('notWritten', []), remaining=report.get('differences', []))


def run(module, meters):
    """Audits the meters with one fleet audit and, outside check mode, writes
    the drifted ones with one fleet apply: their results in the given order."""
    rc, objects, err = run_cli(module, ['fleet', 'audit', Manifest(module, meters).path])
    reports = reports_by_tag(module, rc, objects, err)
    results = []
    for m in meters:
        report = reports.get(m['tag'])
        if report is None:
            module.fail_json(msg='quillspan-cli gave no result for %s: %s' % (m['tag'], reason({}, err)), rc=rc)
        results.append(audited(report))
    drifted = [m for m, r in zip(meters, results) if r['changed']]
    if drifted and not module.check_mode:
        rc, objects, err = run_cli(module, ['fleet', 'apply', Manifest(module, drifted).path])
        reports = reports_by_tag(module, rc, objects, err)
        for r in results:
            if r['changed']:
                applied(r, reports.get(r['tag'], dict(error=reason({}, err), status=rc)))
    return results


def failures(results):
    return '; '.join('%s: %s' % (r['tag'], r['msg']) for r in results if r.get('failed'))


def one_meter(module, p):
    r = run(module, [dict(port=p['port'], tag=p['tag'] or p['port'], file=p['file'], values=p['values'])])[0]
    result = dict((k, v) for k, v in r.items() if k not in ('tag', 'port', 'failed', 'msg'))
    if module._diff:
        before, after = before_after(r['differences'])
        result['diff'] = dict(before=before, after=after)
    if r.get('failed'):
        if 'written' not in r:
            result = dict(meter=r['meter'])  # not read: nothing else is known
        module.fail_json(msg=r['msg'], **result)
    module.exit_json(**result)


def many_meters(module, p):
    meters = []
    for m in p['meters']:
        meters.append(dict(port=m['port'], tag=m['tag'] or m['port'], file=m['file'], values=m['values'] or {}))
    tags = [m['tag'] for m in meters]
    twice = sorted(set(t for t in tags if tags.count(t) > 1))
    if twice:
        module.fail_json(msg='meters named twice: %s' % ', '.join(twice))
    results = run(module, meters)
    result = dict(changed=any(r['changed'] for r in results), meters=results)
    if module._diff:
        before, after = {}, {}
        for r in results:
            if r['differences']:
                before[r['tag']], after[r['tag']] = before_after(r['differences'])
        result['diff'] = dict(before=before, after=after)
    if failures(results):
        module.fail_json(msg=failures(results), **result)
    module.exit_json(**result)


def main():
    args = dict(METER_ARGS)
    args.update(
        port=dict(type='str'),
        file=dict(type='path'),
        values=dict(type='dict', default={}, aliases=['overrides']),
        tag=dict(type='str'),
        meters=dict(type='list', elements='dict', options=dict(
            port=dict(type='str', required=True),
            file=dict(type='path'),
            values=dict(type='dict', default={}, aliases=['overrides']),
            tag=dict(type='str'),
        )),
    )
    module = AnsibleModule(argument_spec=args, supports_check_mode=True, required_one_of=[('port', 'meters')],
                           mutually_exclusive=[('port', 'meters'), ('file', 'meters'), ('tag', 'meters')])
    if module.params['meters'] is not None:
        many_meters(module, module.params)
    one_meter(module, module.params)


if __name__ == '__main__':
    main()
