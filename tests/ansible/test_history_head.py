#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The history_head role: each site's `quillspan-cli history head --json`
# (the SHA-256 of the history's last line and its number of lines)
# gathered on the controller as <host>.json, so a history cut short shows
# centrally.
#
#   test_history_head.py BIN_DIR SOURCE_DIR
import hashlib
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sites import Sites, ansible_env, require  # noqa: E402


def main():
    bin_dir, source = sys.argv[1], sys.argv[2]
    require('ansible-playbook', 'ser2net')
    cli = os.path.join(bin_dir, 'quillspan-cli')
    here = os.path.dirname(os.path.abspath(__file__))
    failures = []
    with tempfile.TemporaryDirectory() as root:
        sites = Sites(root, bin_dir)
        try:
            # Site a with three records, site b with one.
            sites.add_site('site_a', [dict(tag='A-1')], require('ser2net')['ser2net'])
            sites.add_site('site_b', [dict(tag='B-1')], require('ser2net')['ser2net'])
            for host, times in (('site_a', 3), ('site_b', 1)):
                env = dict(os.environ, XDG_DATA_HOME=sites.hosts[host]['site_data'])
                for i in range(times):
                    subprocess.run([cli, '--port', sites.hosts[host]['quillspan_meters'][0]['port'], 'talk', str(i)],
                                   env=env, capture_output=True, check=True)
            heads = os.path.join(root, 'heads')
            env = ansible_env(root, source, cli)
            r = subprocess.run(['ansible-playbook', '-i', sites.inventory(), os.path.join(here, 'history_head.yml'),
                                '--check', '-e', 'quillspan_history_heads_dir=' + heads], env=env,
                               capture_output=True, text=True)
        finally:
            sites.stop()
        for host in ('site_a', 'site_b'):
            # What the site's own history file says, read here without the program.
            with open(sites.history(host), 'rb') as f:
                lines = f.read().splitlines()
            wanted = dict(sha256=hashlib.sha256(lines[-1]).hexdigest(), lines=len(lines), status=0)
            path = os.path.join(heads, host + '.json')
            head = json.load(open(path)) if os.path.exists(path) else {}
            got = {k: head.get(k) for k in wanted}
            if got != wanted:
                failures.append('%s: head %s, the file %s' % (host, json.dumps(head), json.dumps(wanted)))
        if failures:
            print(r.stdout[-4000:], r.stderr[-2000:])
            sys.exit('history heads not gathered: ' + '; '.join(failures))
    print('history head test: all checks passed')


if __name__ == '__main__':
    main()
