#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A check-mode run of the quillspan.meters collection over many sites at
# once against one site alone: 16 sites of 4 simulated meters, each site
# behind a ser2net of its own, with 16 forks.  Figures, never pass or fail.
# Beside it, Ansible's own cost: ansible.builtin.ping over the same hosts,
# which runs a module on each host and talks to no meter.
#
#   bench/ansible_sites.py [BIN_DIR]   (default: build/bin)
import os
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
source = os.path.dirname(here)
sys.path.insert(0, os.path.join(source, 'tests', 'ansible'))
from sites import Sites, ansible_env, require  # noqa: E402

SITES, METERS, FORKS, RUNS = 16, 4, 16, 3
VOLTAGE = [1, 35, 2, 10, 1.5, 20, 4, 12.345, 0, 0, 1, 2.5, 0, 0.75, 0, 0, 10]


def timed(env, inventory, book, limit, check=True):
    best = None
    for _ in range(RUNS):
        start = time.monotonic()
        r = subprocess.run(['ansible-playbook', '-i', inventory, book, '--limit', limit] + (['--check'] if check else []),
                           env=env, capture_output=True, text=True)
        took = time.monotonic() - start
        if r.returncode != 0:
            sys.exit('the run failed:\n' + r.stdout[-3000:])
        best = took if best is None else min(best, took)
    return best


def main():
    bin_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(source, 'build', 'bin'))
    ser2net = require('ansible-playbook', 'ser2net')['ser2net']
    with tempfile.TemporaryDirectory() as root:
        qsf = os.path.join(root, 'voltage.qsf')
        with open(qsf, 'w') as f:
            f.write(''.join('%10s\n' % v for v in VOLTAGE))
        sites = Sites(root, bin_dir)
        try:
            for s in range(SITES):
                sites.add_site('site_%02d' % s, [dict(tag='S%02d-%d' % (s, m), file=qsf) for m in range(METERS)],
                               ser2net)
            env = ansible_env(root, source, os.path.join(bin_dir, 'quillspan-cli'), forks=FORKS)
            book = os.path.join(source, 'tests', 'ansible', 'sites.yml')  # one task per site
            inventory = sites.inventory()
            one = timed(env, inventory, book, 'site_00')
            every = timed(env, inventory, book, 'all')
            ping = os.path.join(root, 'ping.yml')
            with open(ping, 'w') as f:
                f.write('- hosts: all\n  gather_facts: false\n  tasks:\n    - ansible.builtin.ping:\n')
            ping_one = timed(env, inventory, ping, 'site_00', check=False)
            ping_every = timed(env, inventory, ping, 'all', check=False)
        finally:
            sites.stop()
    print('check mode, one site of %d meters:        %.2f s' % (METERS, one))
    print('check mode, %d sites x %d meters, %d forks: %.2f s (%.2fx one site; aim <= 2x)'
          % (SITES, METERS, FORKS, every, every / one))
    print('Ansible alone (ansible.builtin.ping), one host: %.2f s; %d hosts: %.2f s (%.2fx one host, %.2fx one site)'
          % (ping_one, SITES, ping_every, ping_every / ping_one, ping_every / one))


if __name__ == '__main__':
    main()
