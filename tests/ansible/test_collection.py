#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The quillspan.meters collection against simulated meters on several
# "sites" of this machine: check mode names exactly the drifted fields and
# sends no setting command, an apply sets them (and is recorded in each
# site's history), a second check finds nothing, an unreachable meter fails
# its own host only; facts, backups and the documentation work too.
#
#   test_collection.py BIN_DIR SOURCE_DIR
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sites import Sites, ansible_env, require  # noqa: E402

# A voltage meter's settings, and a thermocouple one's, as .qsf text: the
# 17 values in the file's order.
VOLTAGE = [1, 35, 2, 10, 1.5, 20, 4, 12.345, 0, 0, 1, 2.5, 0, 0.75, 0, 0, 10]
THERMOCOUPLE = [0, 1, 1, 10, 0, 20, 4, 300, 1, 0, 0, 0, 0, 0.5, 2, 1, 5]
READS = {'VR', 'CK'}  # the only commands a check may send

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print('FAIL: ' + what)


def write_qsf(path, values):
    with open(path, 'w') as f:
        f.write(''.join('%10s\n' % v for v in values))
    return path


def commands(sites, tag):
    with open(sites.logs[tag]) as f:
        return [line.strip() for line in f if line.strip()]


def clear_logs(sites):
    for log in sites.logs.values():
        open(log, 'w').close()


def playbook(env, inventory, book, *extra):
    r = subprocess.run(['ansible-playbook', '-i', inventory, book] + list(extra), env=env, capture_output=True,
                       text=True)
    try:
        return json.loads(r.stdout)
    except ValueError:
        sys.exit('ansible-playbook gave no JSON (rc %d):\n%s\n%s' % (r.returncode, r.stdout, r.stderr))


def results(run):
    """host -> tag -> result of the play's one task, with changed, failed,
    msg and diff, from a task per meter (a loop) or one for all (meters)."""
    by_host = {}
    for host, outcome in run['plays'][0]['tasks'][0]['hosts'].items():
        if 'results' in outcome:
            by_host[host] = dict((r['item']['tag'], r) for r in outcome['results'])
            continue
        diff = outcome.get('diff', {})
        by_host[host] = dict((r['tag'], dict(r, diff=dict(before=diff.get('before', {}).get(r['tag'], {}),
                                                         after=diff.get('after', {}).get(r['tag'], {}))))
                             for r in outcome.get('meters', []))
        if not outcome.get('meters'):  # refused before any meter was read
            by_host[host] = {'?': outcome}
    return by_host


def main():
    bin_dir, source = sys.argv[1], sys.argv[2]
    tools = require('ansible-playbook', 'ansible-doc', 'ser2net')
    cli = os.path.join(bin_dir, 'quillspan-cli')
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as root:
        voltage = write_qsf(os.path.join(root, 'voltage.qsf'), VOLTAGE)
        thermo = write_qsf(os.path.join(root, 'thermocouple.qsf'), THERMOCOUPLE)
        sites = Sites(root, bin_dir)
        try:
            sites.add_site('site_a', [dict(tag='A-1', file=voltage), dict(tag='A-2', file=voltage)], tools['ser2net'])
            sites.add_site('site_b', [dict(tag='B-1', file=voltage), dict(tag='B-2', file=voltage,
                                                                        overrides=dict(alarmHigh=99.5, alarmLowOn=False))],
                           tools['ser2net'])
            sites.add_site('site_c', [dict(tag='C-1', file=thermo)], tools['ser2net'])
            sites.add_dead_site('site_dead', 'D-1', voltage)
            inventory = sites.inventory()
            env = ansible_env(root, source, cli)
            for book in ('meters.yml', 'sites.yml'):  # a task per meter; one for a site's meters
                print('playbook ' + book)
                run_all(sites, env, inventory, os.path.join(here, book), cli, root)
            run_info_backup(sites, env, inventory, here, root)
        finally:
            sites.stop()
        doc = subprocess.run(['ansible-doc', 'quillspan.meters.meter'], env=env, capture_output=True, text=True)
        check(doc.returncode == 0 and 'talkInterval' in doc.stdout and 'RETURN VALUES' in doc.stdout,
              'ansible-doc quillspan.meters.meter: ' + doc.stderr)
        # The options the modules share come from the collection's doc fragments.
        for module, options in (('meter', ('- baud', '- cli')), ('meter_info', ('- baud', '- cli', '= port')),
                                ('meter_backup', ('- baud', '- cli', '= port', '= dest'))):
            doc = subprocess.run(['ansible-doc', 'quillspan.meters.' + module], env=env, capture_output=True, text=True)
            check(doc.returncode == 0 and all(o in doc.stdout for o in options),
                  'ansible-doc quillspan.meters.%s names %s: %s' % (module, ', '.join(options), doc.stderr))
    if failures:
        sys.exit('%d checks failed' % len(failures))
    print('collection test: all checks passed')


def run_all(sites, env, inventory, book, cli, root):
    port = dict((m['tag'], m['port']) for h in sites.hosts.values() for m in h['quillspan_meters'])

    # Every meter as its file says, then drift behind Ansible's back: a
    # talk interval, an alarm set point (B-2), a thermocouple type (C-1).
    applied = playbook(env, inventory, book)
    check(applied['stats']['site_dead']['failures'] == 1, 'the dead site failed')
    for host in ('site_a', 'site_b', 'site_c'):
        check(applied['stats'][host]['failures'] == 0, host + ' applied without failure')
    cliEnv = dict(env, XDG_DATA_HOME=os.path.join(root, 'behind'))
    subprocess.run([cli, '--port', port['A-1'], 'talk', '20'], env=cliEnv, capture_output=True, check=True)
    drift = list(VOLTAGE)
    drift[7] = 50  # alarm high
    subprocess.run([cli, '--port', port['B-2'], 'write', write_qsf(os.path.join(root, 'drift.qsf'), drift)],
                   env=cliEnv, capture_output=True)
    other = list(THERMOCOUPLE)
    other[15] = 2  # type T
    subprocess.run([cli, '--port', port['C-1'], 'write', '--all', write_qsf(os.path.join(root, 'type.qsf'), other)],
                   env=cliEnv, capture_output=True)
    history_a = sites.history('site_a')
    records_before = len(open(history_a).readlines())
    clear_logs(sites)

    # Check mode: exactly the drifted fields, and nothing but reads sent.
    found = playbook(env, inventory, book, '--check', '--diff')
    r = results(found)
    expected = {'A-1': {'talkInterval': (20, 10)}, 'A-2': {}, 'B-1': {}, 'B-2': {'alarmHigh': (50, 99.5), 'alarmLowOn': (True, False)},
                'C-1': {'tcType': (2, 1)}}
    for host in ('site_a', 'site_b', 'site_c'):
        for tag, result in r[host].items():
            fields = expected[tag]
            check(not result.get('failed'), tag + ' not failed in check mode: ' + str(result.get('msg')))
            check(result['changed'] == bool(fields), tag + ' changed is ' + str(result['changed']))
            diff = result.get('diff', {})
            check(diff.get('before') == dict((k, v[0]) for k, v in fields.items()),
                  tag + ' diff before: ' + json.dumps(diff))
            check(diff.get('after') == dict((k, v[1]) for k, v in fields.items()),
                  tag + ' diff after: ' + json.dumps(diff))
    for tag in sites.logs:
        sent = set(commands(sites, tag))
        check(sent <= READS, tag + ' heard only reads in check mode: ' + ' '.join(sorted(sent)))
        check('CK' in sent, tag + ' was read in check mode')
    dead = list(r['site_dead'].values())[0]
    check(dead.get('failed') and 'refused' in dead.get('msg', '').lower() or 'connect' in dead.get('msg', '').lower(),
          'the unreachable meter failed with why: ' + str(dead.get('msg')))
    check(found['stats']['site_dead']['failures'] == 1, 'the dead site failed in check mode')
    for host in ('site_a', 'site_b', 'site_c'):
        check(found['stats'][host]['failures'] == 0, host + ' did not fail in check mode')
    check(len(open(history_a).readlines()) == records_before, 'a check leaves the history alone')

    # Apply: the drifted meters set, the others not written to at all.
    clear_logs(sites)
    applied = playbook(env, inventory, book)
    r = results(applied)
    for host in ('site_a', 'site_b', 'site_c'):
        for tag, result in r[host].items():
            check(not result.get('failed') and result['changed'] == bool(expected[tag]),
                  tag + ' applied: ' + json.dumps(result.get('msg')))
            sent = commands(sites, tag)
            check((set(sent) <= READS) == (not expected[tag]), tag + ' sent settings only when drifted: ' + str(sent))
    check('TIS20' in commands(sites, 'A-1'), 'the talk interval was set on A-1: ' + str(commands(sites, 'A-1')))
    check('IP0J' in commands(sites, 'C-1'), 'the type was changed on C-1: ' + str(commands(sites, 'C-1')))
    records = [json.loads(line) for line in open(history_a)][records_before:]
    check(len(records) == 2 and 'TIS20' in records[0].get('toSend', []) and 'TIS20' in records[1].get('sent', []),
          'the apply on site_a is in its history, started and done: ' + json.dumps(records))

    # Nothing left to change.
    again = results(playbook(env, inventory, book, '--check', '--diff'))
    for host in ('site_a', 'site_b', 'site_c'):
        for tag, result in again[host].items():
            check(result['changed'] is False and not result.get('failed'), tag + ' unchanged on the second check')


def run_info_backup(sites, env, inventory, here, root):
    controller = os.path.join(root, 'controller')
    run = playbook(env, inventory, os.path.join(here, 'info_backup.yml'), '-e',
                   'quillspan_backup_fetch_to=' + controller, '--limit', 'site_a,site_c')
    info = run['plays'][0]['tasks'][0]['hosts']
    check(info['site_a']['ansible_facts']['quillspan_meter']['settings'].get('talkInterval') == 10,
          'meter_info gives the talk interval: ' + json.dumps(info['site_a'].get('ansible_facts')))
    check(info['site_c']['firmware_version'] > 0 and info['site_c']['identity'].get('meter', '').startswith('QX-2700'),
          'meter_info gives identity and firmware: ' + json.dumps(info['site_c']))
    check(info['site_c']['settings'].get('tcType') == 1, 'meter_info gives the thermocouple type')
    fetched = os.path.join(controller, 'site_c', 'C-1.qsf')
    values = open(fetched).read().split() if os.path.exists(fetched) else []
    check(len(values) == 17 and float(values[15]) == 1 and float(values[16]) == 5,
          'the backup of C-1 reached the controller: ' + str(values))


if __name__ == '__main__':
    main()
