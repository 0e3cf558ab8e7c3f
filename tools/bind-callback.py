#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Binds a callback to a control in a Qt Designer file: sets the widget's
"callback" property (added if missing).  Usage: bind-callback.py FILE.ui CONTROL CALLBACK ..."""
import re
import sys


def bind(text, control, callback):
    opening = re.search(r'<widget class="[^"]+" name="%s">\n' % re.escape(control), text)
    if not opening:
        sys.exit("no widget named %s" % control)
    indent = re.match(r'( *)', text[text.rfind('\n', 0, opening.start()) + 1:]).group(1) + ' '
    existing = re.compile(r'(<property name="callback" stdset="0">\s*<string>)[^<]*(</string>)')
    body_end = opening.end()
    match = existing.search(text, body_end)
    if match and text.count('<widget', body_end, match.start()) == 0:
        return text[:match.start()] + match.group(1) + callback + match.group(2) + text[match.end():]
    prop = ('%s<property name="callback" stdset="0">\n%s <string>%s</string>\n%s</property>\n'
            % (indent, indent, callback, indent))
    return text[:body_end] + prop + text[body_end:]


def main():
    path, pairs = sys.argv[1], sys.argv[2:]
    text = open(path, encoding='utf-8').read()
    for control, callback in zip(pairs[::2], pairs[1::2]):
        text = bind(text, control, callback)
    open(path, 'w', encoding='utf-8').write(text)


main()
