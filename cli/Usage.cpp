/*
 * Supplies the command line's help as one constant string: what can be run, which options go with
 * it, what each exit status means and a few calls to copy. It holds no logic and no state, so the
 * wording describes behaviour that lives in the parser, the command table and the code that sets
 * the statuses. A change to an option, a range or a status there has to be carried over here by
 * hand. The numbering of the statuses carries meaning, because Report::raise and FinishOutput both
 * keep the larger of two values.
 */
#include "Usage.h"

namespace cli {

// A const pointer at namespace scope would normally be private to this source file; the extern
// declaration in Usage.h is what lets others link to it, so that include must stay. The raw
// literal keeps line breaks, backslashes and column spacing exactly as typed. It starts right
// after the opening parenthesis, so no blank line comes first, and it ends with a newline because
// the closing mark stands on a line of its own. A closing parenthesis followed directly by a
// double quote inside the text would end the literal early.
const char *const kUsage = R"(usage: quillspan-cli [options] COMMAND [arguments]

Talks to QX-2700 meters over RS-232 without the window.

Commands:
  detect              print the meter kind and firmware version
  read [-o FILE.qsf]  read the settings, print the summary, save them to FILE.qsf
  write FILE.qsf      write the file's settings, then read the meter back and
                      report every value that differs
  diff FILE.qsf       list, field by field, where the meter differs from the file
  talk SECONDS        set the talk interval (0 to 255 s)
  defaults --yes      restore the meter's factory defaults
  fleet apply MANIFEST.csv
                      write each meter in the manifest its template with its
                      row's fields; --dry-run prints what would be sent
  fleet audit MANIFEST.csv
                      read every meter and list each field that differs from
                      the manifest (--csv FILE, --pdf FILE save the list)
  fleet backup MANIFEST.csv DIR
                      save every meter as DIR/<time>/<tag>.qsf with index.json
                      and a manifest.csv that fleet apply restores them from
  history verify [FILE]
                      check the history's chain of hashes (default: the
                      history the program keeps)

Options:
  --port DEVICE       the meter's serial device, e.g. /dev/ttyUSB0 (also
                      --port=DEVICE); repeat it for several meters, each once;
                      behind a device server rfc2217://HOST:PORT (RFC 2217)
                      or socket://HOST:PORT (raw TCP, the server's settings)
  --com N             port number N as the window numbers it (COM1 = /dev/ttyS0,
                      COM17 = /dev/ttyUSB0, QUILLSPAN_COM<N> overrides); may be
                      repeated and mixed with --port
  --baud RATE         baud rate (default 9600)
  --jobs N            serve at most N meters at once (default: all at once)
  --json              one JSON object per meter on stdout, one per line
  -o FILE.qsf         with read: where to save the settings (one meter only)
  --yes               with defaults: confirms the factory reset
  --dry-run           with fleet apply: print each meter's commands, send none
  --csv FILE          with fleet audit: save tag,field,expected,actual rows
  --pdf FILE          with fleet audit: save the audit as a PDF report
  -h, --help          this text
  --version           the program's version

Several meters are served at the same time, each on its own link; each
meter's result is printed as soon as it is done (text: a block headed by its
port).  Progress goes to stderr.  A bad file or bad arguments are refused
before any meter is touched (with --json as a JSON object too).

Exit status (with several meters, the highest of theirs):
  0  done
  1  the meter differs from the file
     (fleet audit: a meter drifted; history verify: the chain is broken)
  2  bad file or arguments; no meter was touched
  3  the meter answered, but incompletely
  4  no reply, or a port error
  5  the meter was read, but the settings could not be saved (read -o)
  6  SIGINT or SIGTERM cut a meter's run short: the exchange in flight was
     finished, nothing more was sent, and each meter's report says which
     settings were written and which were not; a second signal ends the
     program at once
  7  a result could not be written to stdout (a closed pipe, a full disk,
     a closed descriptor) and is lost; every meter's run was still
     finished and recorded in the history

Examples:
  quillspan-cli --port /dev/ttyUSB0 read -o bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --port /dev/ttyUSB1 write bench.qsf
  quillspan-cli --com 17 diff bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --json detect
  quillspan-cli fleet audit --pdf audit.pdf plant.csv
)";

} // namespace cli
