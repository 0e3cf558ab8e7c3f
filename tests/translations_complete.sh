#!/bin/sh
# SPDX-License-Identifier: MIT
# Every text the program marks for translation has a finished translation in
# each catalogue, with the same placeholders (%1, %2 ... as often as in the
# English).  The catalogues are brought up to date with the sources into a
# scratch copy first, so that a text added without a translation fails here.
#   translations_complete.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$source_dir"/translations/*.ts; do
    copy="$work/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    sh "$source_dir/tools/update-translations.sh" "$lupdate" "$source_dir" "$copy"
    python3 - "$copy" "$(basename "$catalogue")" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
faults = []
placeholder = re.compile(r'%(?:\d+|n)')
for context in ET.parse(path).getroot().iter('context'):
    where = context.findtext('name')
    for message in context.iter('message'):
        source = message.findtext('source') or ''
        translation = message.find('translation')
        forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
        shown = '%s: "%s"' % (where, source if len(source) < 100 else source[:97] + '...')
        if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not all(forms):
            faults.append('not translated: ' + shown)
            continue
        wanted = sorted(placeholder.findall(source))
        for form in forms:
            if sorted(placeholder.findall(form)) != wanted:
                faults.append('placeholders differ (%s in English, %s in "%s"): %s'
                              % (' '.join(wanted) or 'none', ' '.join(sorted(placeholder.findall(form))) or 'none',
                                 form, shown))
for fault in faults:
    print(name + ': ' + fault)
sys.exit(1 if faults else 0)
PY
done
exit $status
