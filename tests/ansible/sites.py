# SPDX-License-Identifier: MIT
# Several "sites" on this machine for the collection's tests and benchmark:
# each a set of simulated meters (qx-sim on ptys) behind a ser2net of its
# own on loopback, and an inventory entry with connection local and a
# history of its own.
import json
import os
import shutil
import socket
import subprocess
import sys
import time


def require(*programs):
    """The programs, found; a missing one ends the run as a failure."""
    found = {}
    for name in programs:
        path = shutil.which(name) or shutil.which(name, path='/usr/sbin:/usr/local/sbin:/sbin')
        if not path:
            sys.exit('%s is not installed: the collection cannot be tested without it' % name)
        found[name] = path
    return found


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def listening(port):
    with socket.socket() as s:
        return s.connect_ex(('127.0.0.1', port)) == 0


class Sites(object):
    def __init__(self, root, bin_dir):
        self.root = root
        self.bin = bin_dir
        self.processes = []
        self.hosts = {}
        self.logs = {}  # tag -> qx-sim command log

    def start_meter(self, tag):
        log = os.path.join(self.root, tag + '.commands')
        out = open(os.path.join(self.root, tag + '.sim'), 'w+')
        p = subprocess.Popen([os.path.join(self.bin, 'qx-sim'), '--log', log], stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(p)
        for _ in range(100):
            out.seek(0)
            device = out.readline().strip()
            if device.startswith('/dev/'):
                self.logs[tag] = log
                return device
            time.sleep(0.05)
        raise RuntimeError('qx-sim did not start for ' + tag)

    def add_site(self, name, meters, ser2net):
        """meters: list of dicts with tag (and anything else the play reads)."""
        folder = os.path.join(self.root, name)
        os.makedirs(os.path.join(folder, 'data'))
        config, ports = '', []
        for m in meters:
            device = self.start_meter(m['tag'])
            port = free_port()
            while port in ports:
                port = free_port()
            ports.append(port)
            config += ('connection: &%s\n  accepter: tcp,127.0.0.1,%d\n  connector: serialdev,%s,9600n81,local\n'
                       '  options:\n    kickolduser: true\n    mdns: false\n') % (m['tag'].replace('-', '_'), port, device)
            m['port'] = 'socket://127.0.0.1:%d' % port
        path = os.path.join(folder, 'ser2net.yaml')
        with open(path, 'w') as f:
            f.write(config)
        self.processes.append(subprocess.Popen([ser2net, '-n', '-u', '-c', path, '-P', os.path.join(folder, 'pid')],
                                               stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT))
        deadline = time.time() + 5
        while not all(listening(p) for p in ports):
            if time.time() > deadline:
                raise RuntimeError('ser2net did not listen for ' + name)
            time.sleep(0.05)
        self.hosts[name] = dict(ansible_connection='local', ansible_python_interpreter=sys.executable,
                                site_data=os.path.join(folder, 'data'), quillspan_meters=meters)

    def add_dead_site(self, name, tag, file):
        """A site whose one meter's device server does not answer."""
        folder = os.path.join(self.root, name)
        os.makedirs(os.path.join(folder, 'data'))
        self.hosts[name] = dict(ansible_connection='local', ansible_python_interpreter=sys.executable,
                                site_data=os.path.join(folder, 'data'),
                                quillspan_meters=[dict(tag=tag, file=file, port='socket://127.0.0.1:%d' % free_port())])

    def inventory(self):
        path = os.path.join(self.root, 'inventory.json')
        with open(path, 'w') as f:
            json.dump({'all': {'hosts': self.hosts}}, f, indent=1)
        return path

    def history(self, site):
        return os.path.join(self.hosts[site]['site_data'], 'Quillspan', 'history.jsonl')

    def stop(self):
        for p in reversed(self.processes):
            p.terminate()
        for p in self.processes:
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def ansible_env(root, source, cli, forks=8):
    """The environment a run needs: the collection found from the repository."""
    collections = os.path.join(root, 'collections')
    link = os.path.join(collections, 'ansible_collections', 'quillspan', 'meters')
    if not os.path.exists(link):
        os.makedirs(os.path.dirname(link))
        os.symlink(os.path.join(source, 'ansible'), link)
    env = dict(os.environ)
    env.update(ANSIBLE_COLLECTIONS_PATH=collections, ANSIBLE_STDOUT_CALLBACK='run_json', ANSIBLE_CALLBACK_PLUGINS=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'callback_plugins'), ANSIBLE_LOCALHOST_WARNING='False',
               ANSIBLE_INVENTORY_UNPARSED_WARNING='False', ANSIBLE_FORKS=str(forks), ANSIBLE_RETRY_FILES_ENABLED='False',
               ANSIBLE_LOCAL_TEMP=os.path.join(root, 'tmp'), ANSIBLE_REMOTE_TMP=os.path.join(root, 'tmp'),
               ANSIBLE_HOME=os.path.join(root, 'home'), ANSIBLE_NOCOLOR='1', QUILLSPAN_CLI=cli)
    return env
