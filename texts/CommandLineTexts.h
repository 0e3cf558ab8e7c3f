// SPDX-License-Identifier: MIT
// The command line's own words: its arguments, its help, the fleet's
// progress and results and the history check, beside the words it shares
// with the window (UserTexts.h).  Marked under the same context, so one
// catalogue translates both.  Option names, JSON keys and CSV column keys
// are not here: scripts read them.
#pragma once

#include "UserTexts.h"

namespace texts {

// Arguments refused.
inline constexpr UserText kArgPortNeedsDevice{QT_TRANSLATE_NOOP("Quillspan", "--port needs a device")};
// %1 is the address as typed and %2 what is wrong with it. The window's network test looks for
// both the address and the words HOST:PORT in such a refusal, so rewording this may break it.
inline constexpr UserText kArgPortBadAddress{
    QT_TRANSLATE_NOOP("Quillspan", "--port %1: %2 (rfc2217://HOST:PORT or socket://HOST:PORT)")};
// Both ends count: 1 and 255 are taken, 0 and 256 are not. The quotes around %1 make an empty
// argument visible.
inline constexpr UserText kArgComNeedsNumber{
    QT_TRANSLATE_NOOP("Quillspan", "--com needs a port number from 1 to 255, not '%1'")};
// For a number that is in range but leads to no device, so the cure is another port or an
// override, not another spelling.
inline constexpr UserText kArgNoDeviceForPort{QT_TRANSLATE_NOOP("Quillspan", "no device stands for port %1")};
// Gives an example instead of a list, since the rates that work depend on the port.
inline constexpr UserText kArgBaudNeedsRate{
    QT_TRANSLATE_NOOP("Quillspan", "--baud needs a rate such as 9600, not '%1'")};
// Zero is refused, as no meter would ever be served. Leaving the option out is how to ask for all
// at once.
inline constexpr UserText kArgJobsNeedsNumber{
    QT_TRANSLATE_NOOP("Quillspan", "--jobs needs a number of meters from 1 up, not '%1'")};
// %1 is the option that lacks its file, so one text serves every option that takes one.
inline constexpr UserText kArgNeedsFileName{QT_TRANSLATE_NOOP("Quillspan", "%1 needs a file name")};
inline constexpr UserText kArgNoCommand{QT_TRANSLATE_NOOP("Quillspan", "no command given")};
inline constexpr UserText kArgUnknownCommand{QT_TRANSLATE_NOOP("Quillspan", "unknown command %1")};
inline constexpr UserText kArgTakesNoArgument{QT_TRANSLATE_NOOP("Quillspan", "%1 takes no argument")};
// A factory reset cannot be taken back by the tool, so the command alone is not enough. The
// option's name has to stay --yes in every language.
inline constexpr UserText kArgDefaultsNeedsYes{
    QT_TRANSLATE_NOOP("Quillspan", "defaults resets the meter: confirm with --yes")};
// A single file cannot hold the settings of several meters: each would overwrite the one before.
inline constexpr UserText kArgReadOneMeter{QT_TRANSLATE_NOOP("Quillspan", "read -o saves one meter: give one --port")};
inline constexpr UserText kArgNeedsQsf{QT_TRANSLATE_NOOP("Quillspan", "%1 needs one FILE.qsf")};
// The range includes both ends, so 0 is a valid interval and 256 the first value refused.
inline constexpr UserText kArgTalkNeedsSeconds{QT_TRANSLATE_NOOP("Quillspan", "talk needs SECONDS from 0 to 255")};
inline constexpr UserText kArgOutputOnlyRead{QT_TRANSLATE_NOOP("Quillspan", "-o belongs to read only")};
// An option that has no effect on the command is refused, not ignored, so that nobody believes the
// extra settings were sent.
inline constexpr UserText kArgAllOnlyWrite{QT_TRANSLATE_NOOP("Quillspan", "--all belongs to write only")};
// Takes the option as %1, unlike the two texts above, which have theirs written into the sentence.
inline constexpr UserText kArgFleetOnly{QT_TRANSLATE_NOOP("Quillspan", "%1 belongs to fleet only")};
inline constexpr UserText kArgNoMeter{QT_TRANSLATE_NOOP("Quillspan", "no meter given: use --port DEVICE or --com N")};
// For the same thing written the same way twice. Two different names for one meter have the next
// text.
inline constexpr UserText kArgGivenTwice{QT_TRANSLATE_NOOP("Quillspan", "%1 is given twice")};
// Two spellings can lead to one device: --com 17 and --port /dev/ttyUSB0 do, unless an override
// says otherwise. Both names are shown because neither looks wrong alone, and two links on one
// meter would disturb each other.
inline constexpr UserText kArgSameMeter{QT_TRANSLATE_NOOP("Quillspan", "%1 and %2 are the same meter")};
// The manifest's port column decides which meters are served, so a port on the command line would
// contradict it.
inline constexpr UserText kArgFleetNoPort{
    QT_TRANSLATE_NOOP("Quillspan", "fleet takes its meters from the manifest: no --port or --com")};
// This check works on a file and opens no port, so a port given here points to a misunderstanding.
inline constexpr UserText kArgHistoryNoPort{
    QT_TRANSLATE_NOOP("Quillspan", "history verify reads a file: no --port or --com")};
// Both options are fine alone; the message names the pair, as the user has to drop one of them.
inline constexpr UserText kArgNotWith{QT_TRANSLATE_NOOP("Quillspan", "%1 does not go with %2")};
inline constexpr UserText kArgHistoryNeedsVerify{QT_TRANSLATE_NOOP("Quillspan", "history needs verify [FILE]")};
inline constexpr UserText kArgHistoryOnlyJson{QT_TRANSLATE_NOOP("Quillspan", "history verify takes only --json")};
inline constexpr UserText kArgFleetNeedsAction{QT_TRANSLATE_NOOP("Quillspan", "fleet needs apply, audit or backup")};
// %1 is the action and %2 what is missing after it, such as the manifest or the backup's folder.
inline constexpr UserText kArgFleetNeeds{QT_TRANSLATE_NOOP("Quillspan", "fleet %1 needs %2")};
// Just apply writes to meters. Audit and backup read them, so there would be nothing to hold back.
inline constexpr UserText kArgDryRunOnlyApply{QT_TRANSLATE_NOOP("Quillspan", "--dry-run belongs to fleet apply")};
inline constexpr UserText kArgOnlyAudit{QT_TRANSLATE_NOOP("Quillspan", "%1 belongs to fleet audit")};
inline constexpr UserText kCliUnusableFile{QT_TRANSLATE_NOOP("Quillspan", "not a usable configuration file")};
// A pointer in brackets, made to follow another message and not to stand alone.
inline constexpr UserText kCliSeeHelp{QT_TRANSLATE_NOOP("Quillspan", "(see quillspan-cli --help)")};

// What every run may say.
inline constexpr UserText kCliErrorLine{QT_TRANSLATE_NOOP("Quillspan", "error: %1")};
// A fallback that keeps the error line from ending after its colon when no reason was handed on.
inline constexpr UserText kCliNoReason{QT_TRANSLATE_NOOP("Quillspan", "failed for a reason no one gave")};
// Goes with exit status 7 in the help. As stdout is what failed, this message has to take another
// way out. %1 is the reason.
inline constexpr UserText kCliOutputLost{QT_TRANSLATE_NOOP("Quillspan", "output lost: stdout cannot be written (%1)")};
// Short enough to stand as the reason in the text above.
inline constexpr UserText kCliWriteError{QT_TRANSLATE_NOOP("Quillspan", "write error")};
// The first signal lets the running exchange end, so that no meter is left in the middle of a
// command. A second one gives up that care.
inline constexpr UserText kCliStopping{
    QT_TRANSLATE_NOOP("Quillspan", "stopping after the exchange in flight; a second signal ends at once")};

// history verify, head and key create.
inline constexpr UserText kArgHistoryNeedsAction{
    QT_TRANSLATE_NOOP("Quillspan", "history needs verify [FILE], head [FILE] or key create")};
// %1 is the action, verify, head or key create, and %2 what may follow it.
inline constexpr UserText kArgHistoryTakesOnly{QT_TRANSLATE_NOOP("Quillspan", "history %1 takes only %2")};
inline constexpr UserText kArgHistoryVerifyOnly{QT_TRANSLATE_NOOP("Quillspan", "%1 belongs to history verify")};
// 64 hex digits are 32 bytes. Anything else is taken for a file name, so this text has to cover
// both a mistyped key and a file without a key in it.
inline constexpr UserText kArgKeyNotPublic{QT_TRANSLATE_NOOP(
    "Quillspan", "--key needs a public key (64 hex digits, as history key create prints it) or a file that holds "
                 "one, not '%1'")};
// A SHA-256 has 32 bytes and so 64 hex digits, exactly as many as a public key. The length cannot
// show that the two were mixed up, hence the hint at the command that prints it.
inline constexpr UserText kArgHeadNotHash{
    QT_TRANSLATE_NOOP("Quillspan", "--head needs a SHA-256 (64 hex digits, as history head prints it), not '%1'")};
inline constexpr UserText kHistoryLine{QT_TRANSLATE_NOOP("Quillspan", "line %1")};
// The plural partner of the text above: one line is named by its number, a run by its first and
// last. Both are pieces that fit the %1 of the signature texts below.
inline constexpr UserText kHistoryLines{QT_TRANSLATE_NOOP("Quillspan", "lines %1 to %2")};
// Two blanks at the start indent this under the main result. %1 is a line or a range of lines, %2
// the key that signed it.
inline constexpr UserText kHistorySignedBy{QT_TRANSLATE_NOOP("Quillspan", "  %1: signed by %2")};
inline constexpr UserText kHistoryNotSigned{QT_TRANSLATE_NOOP("Quillspan", "  %1: not signed")};
// Separates lines written when no key existed from lines that are simply unsigned, so that a
// reader can tell the two cases apart.
inline constexpr UserText kHistoryMadeWithoutKey{
    QT_TRANSLATE_NOOP("Quillspan", "  %1: not signed, made without a signing key")};
inline constexpr UserText kHistoryHeadAt{QT_TRANSLATE_NOOP("Quillspan", "  the head given is line %1 of %2")};
// The operation was announced in the history, but no outcome followed. Whether the meter took the
// settings is therefore open, which is why the text lists what was about to be sent.
inline constexpr UserText kHistoryUnfinished{QT_TRANSLATE_NOOP(
    "Quillspan", "  line %1: an operation ended without a result: %2 on %3, started %4, about to send %5")};
// Two lines for two readers: the secret part stays here, the public key goes to those who check
// the history. Records made earlier are not signed by this key.
inline constexpr UserText kHistoryKeyMade{
    QT_TRANSLATE_NOOP("Quillspan", "signing key made: %1 (keep it secret; records are signed with it from now on)\n"
                                   "public key, for auditors (history verify --key): %2")};
inline constexpr UserText kHistoryNone{QT_TRANSLATE_NOOP("Quillspan", "%1: no history to verify")};
// As the text above, with the reason added. Neither claims that the chain is broken, as there was
// nothing to check.
inline constexpr UserText kHistoryNoneBecause{QT_TRANSLATE_NOOP("Quillspan", "%1: no history to verify (%2)")};
// %3 may be smaller than %2, because lines can stand in the file without being chained: 120 lines,
// 100 of them chained. The hash at the end is the one to note for a later --head.
inline constexpr UserText kHistoryWhole{QT_TRANSLATE_NOOP(
    "Quillspan", "%1: the chain is whole: %2 lines, %3 of them chained; the last line's SHA-256 is %4")};
// %2 is the line where the check failed and %3 the reason. Fleet or not, this result belongs to
// exit status 1.
inline constexpr UserText kHistoryBroken{QT_TRANSLATE_NOOP("Quillspan", "%1: the chain is broken at line %2: %3")};

// The fleet's manifest.
inline constexpr UserText kCsvTextAfterQuote{QT_TRANSLATE_NOOP("Quillspan", "line %1: text after a closing quote")};
// Such a cell looks like 5"x. To hold a quote, a CSV cell has to be quoted as a whole with the
// quote doubled: "5""x".
inline constexpr UserText kCsvQuoteInside{QT_TRANSLATE_NOOP("Quillspan", "line %1: a quote inside an unquoted cell")};
// An open quote swallows commas and line ends up to the end of the file, so the damage may show
// far from the place where the quote was opened.
inline constexpr UserText kCsvQuoteOpen{QT_TRANSLATE_NOOP("Quillspan", "line %1: a quote is never closed")};
// A frame for the texts below: row and column give the place, %3 takes the complaint. That is why
// most of those start in lower case and do not say where they apply.
inline constexpr UserText kManifestAt{QT_TRANSLATE_NOOP("Quillspan", "row %1, column %2: %3")};
inline constexpr UserText kManifestNoHeader{
    QT_TRANSLATE_NOOP("Quillspan", "no header row: it needs at least the columns port and tag")};
// The header was found, but no row follows it. An empty fleet is treated as a mistake and not as a
// job done.
inline constexpr UserText kManifestNoMeter{
    QT_TRANSLATE_NOOP("Quillspan", "names no meter: add a row for each under the header")};
inline constexpr UserText kManifestNoSuchFile{
    QT_TRANSLATE_NOOP("Quillspan", "no such manifest (a CSV file is needed)")};
inline constexpr UserText kManifestTooLarge{QT_TRANSLATE_NOOP("Quillspan", "far too large for a manifest")};
// Spreadsheets may save CSV in a local 8-bit code, where letters beyond ASCII are not valid UTF-8;
// the message says how to save it instead.
inline constexpr UserText kManifestNotUtf8{
    QT_TRANSLATE_NOOP("Quillspan", "not UTF-8 text: save it from the spreadsheet as CSV UTF-8")};
// A NUL byte is valid UTF-8, so the check for UTF-8 does not catch it and it needs a text of its
// own.
inline constexpr UserText kManifestNul{QT_TRANSLATE_NOOP("Quillspan", "holds a NUL byte: a manifest is text")};
inline constexpr UserText kManifestNoName{QT_TRANSLATE_NOOP("Quillspan", "no name in the header")};
// With two columns of one name it would be open which cell counts, so the header is refused.
inline constexpr UserText kManifestNamedTwice{QT_TRANSLATE_NOOP("Quillspan", "named twice in the header")};
// %1 lists the names that are accepted, so that a typing mistake can be put right from the message
// alone.
inline constexpr UserText kManifestUnknownColumn{QT_TRANSLATE_NOOP("Quillspan", "not a column a manifest has (%1)")};
// Says missing for a whole column; an empty cell in a column that is there has its own texts
// below.
inline constexpr UserText kManifestMissingColumn{
    QT_TRANSLATE_NOOP("Quillspan", "missing: every manifest needs the columns port and tag")};
// The row is longer than the header, often through a stray comma, so the extra value belongs to no
// field.
inline constexpr UserText kManifestCellBeyond{QT_TRANSLATE_NOOP("Quillspan", "a cell beyond the header's last column")};
inline constexpr UserText kManifestNoPort{QT_TRANSLATE_NOOP("Quillspan", "empty: every meter needs its port")};
// The cell is filled in, but its content leads to no device, in contrast to the empty cell above.
inline constexpr UserText kManifestNoDevice{QT_TRANSLATE_NOOP("Quillspan", "no device stands for %1")};
inline constexpr UserText kManifestNoTag{QT_TRANSLATE_NOOP("Quillspan", "empty: every meter needs its tag")};
// A tag has to be unique, as a backup names each meter's file after it and two meters would share
// one file. %2 is the other row.
inline constexpr UserText kManifestTagTwice{QT_TRANSLATE_NOOP("Quillspan", "%1 is on row %2 too")};
// Speaks of the meter and not of the text in the cell, since two different port names may lead to
// the same device.
inline constexpr UserText kManifestPortTwice{QT_TRANSLATE_NOOP("Quillspan", "%1 is the meter of row %2 too")};
inline constexpr UserText kManifestNotUsable{QT_TRANSLATE_NOOP("Quillspan", "not usable")};
// Without a template the row is the sole source of values, so each field has to be filled. %1
// names those that are not.
inline constexpr UserText kManifestLacking{
    QT_TRANSLATE_NOOP("Quillspan", "no template, and the row lacks %1: name a .qsf file or give every field")};
// The six words accepted here have to match what the parser takes. They are typed into the file
// and are not translated.
inline constexpr UserText kManifestNotSwitch{
    QT_TRANSLATE_NOOP("Quillspan", "\"%1\" is not on or off (true, false, on, off, 1 or 0)")};
// For fields that take no fraction: 2.5 is a number, yet not a whole one, and belongs here and not
// to the next text.
inline constexpr UserText kManifestNotWhole{QT_TRANSLATE_NOOP("Quillspan", "\"%1\" is not a whole number")};
inline constexpr UserText kManifestNotNumber{QT_TRANSLATE_NOOP("Quillspan", "\"%1\" is not a number")};
// %1 is the cell and %2 a complete judgement on it, so whatever fills %2 has to continue the
// sentence after the word is.
inline constexpr UserText kManifestValueIs{QT_TRANSLATE_NOOP("Quillspan", "\"%1\" is %2")};

// fleet apply, audit and backup.
inline constexpr UserText kApplyFromFields{QT_TRANSLATE_NOOP("Quillspan", "from the manifest's fields")};
// %1 is the template. The fields are named after it because a row's own values take the place of
// the template's.
inline constexpr UserText kApplyFromFile{QT_TRANSLATE_NOOP("Quillspan", "from %1 and the manifest's fields")};
// The colon leads to the list of commands. %1 says where the values came from and is filled by one
// of the two texts above.
inline constexpr UserText kApplyWouldWrite{QT_TRANSLATE_NOOP("Quillspan", "would write (%1):")};
inline constexpr UserText kApplyPanelMountOnly{QT_TRANSLATE_NOOP("Quillspan", "[ ]: a panel-mount meter only")};
// Closes a dry run, so that a list of commands is not mistaken for a report of what was done.
inline constexpr UserText kApplyNothingSent{QT_TRANSLATE_NOOP("Quillspan", "nothing sent: dry run")};
inline constexpr UserText kAuditMeterVersion{QT_TRANSLATE_NOOP("Quillspan", "%1 version %2")};
// Column headings for people, free to be translated. The CSV file's own column keys are fixed, as
// scripts rely on them.
inline constexpr UserText kAuditTag{QT_TRANSLATE_NOOP("Quillspan", "tag")};
inline constexpr UserText kAuditPort{QT_TRANSLATE_NOOP("Quillspan", "port")};
inline constexpr UserText kAuditMeter{QT_TRANSLATE_NOOP("Quillspan", "meter")};
inline constexpr UserText kAuditField{QT_TRANSLATE_NOOP("Quillspan", "field")};
inline constexpr UserText kAuditExpected{QT_TRANSLATE_NOOP("Quillspan", "expected")};
inline constexpr UserText kAuditActual{QT_TRANSLATE_NOOP("Quillspan", "actual")};
// Takes the place of a comparison: a meter that did not answer is neither in order nor drifted. %1
// is the reason.
inline constexpr UserText kAuditNotRead{QT_TRANSLATE_NOOP("Quillspan", "not read: %1")};
inline constexpr UserText kAuditAsManifest{QT_TRANSLATE_NOOP("Quillspan", "as the manifest says")};
// %1 and %4 are ready phrases with their nouns, and the counts add up: 12 meters: 9 as the
// manifest says, 2 drifted (5 fields), 1 not read.
inline constexpr UserText kAuditSummary{
    QT_TRANSLATE_NOOP("Quillspan", "%1: %2 as the manifest says, %3 drifted (%4), %5 not read")};
// One and many have separate texts here and for fields, so that the summary does not read 1
// meters.
inline constexpr UserText kAuditOneMeter{QT_TRANSLATE_NOOP("Quillspan", "1 meter")};
inline constexpr UserText kAuditMeters{QT_TRANSLATE_NOOP("Quillspan", "%1 meters")};
inline constexpr UserText kAuditOneField{QT_TRANSLATE_NOOP("Quillspan", "1 field")};
inline constexpr UserText kAuditFields{QT_TRANSLATE_NOOP("Quillspan", "%1 fields")};
inline constexpr UserText kAuditTitle{QT_TRANSLATE_NOOP("Quillspan", "Quillspan fleet audit")};
inline constexpr UserText kAuditManifest{QT_TRANSLATE_NOOP("Quillspan", "Manifest %1")};
inline constexpr UserText kAuditTime{QT_TRANSLATE_NOOP("Quillspan", "Audited %1")};
// Concerns the saved copy alone and goes with exit status 5. %1 is the file and %2 the reason.
inline constexpr UserText kAuditNotSaved{QT_TRANSLATE_NOOP("Quillspan", "the audit could not be saved to %1: %2")};
// The tag becomes the name of a .qsf file, and file systems limit the length of names.
inline constexpr UserText kBackupTagTooLong{QT_TRANSLATE_NOOP("Quillspan", "too long to name a file in the backup")};
inline constexpr UserText kBackupCannotMake{QT_TRANSLATE_NOOP("Quillspan", "cannot make the folder %1")};
// Each backup gets a folder of its own below the one given. Here the outer folder %1 is there, but
// the new one inside it could not be made.
inline constexpr UserText kBackupCannotMakeNew{QT_TRANSLATE_NOOP("Quillspan", "cannot make a new folder in %1")};
inline constexpr UserText kBackupIndexNotSaved{
    QT_TRANSLATE_NOOP("Quillspan", "the backup's index could not be saved: %1")};
// %4 is the manifest to hand to fleet apply for restoring. With 11 of 12 meters backed up, it can
// bring back those 11 alone.
inline constexpr UserText kBackupDone{
    QT_TRANSLATE_NOOP("Quillspan", "backed up %1 of %2 meters to %3 (index.json; fleet apply %4 restores them)")};
// The meters' files are saved all the same; what is missing is the manifest, so fleet apply cannot
// restore them in one go.
inline constexpr UserText kBackupNotRestorable{
    QT_TRANSLATE_NOOP("Quillspan", "backed up %1 of %2 meters to %3, but without a manifest that restores them")};

// The window program's own command line.
inline constexpr UserText kWindowDescription{
    QT_TRANSLATE_NOOP("Quillspan", "Reads, edits, writes and calibrates a QX-2700 process meter over RS-232.")};
// For this run means that the address is not remembered; typing it on the Port page is what keeps
// it.
inline constexpr UserText kWindowPortOption{QT_TRANSLATE_NOOP(
    "Quillspan", "The meter's port for this run: a device path, rfc2217://HOST:PORT or socket://HOST:PORT.")};
// The order matters to the user: the meter is read first, and the file's settings are loaded after
// that.
inline constexpr UserText kWindowFileArgument{
    QT_TRANSLATE_NOOP("Quillspan", "A configuration file to load once the meter has been read.")};
// %1 stands twice, in the complaint and in the example, so the user can copy the corrected
// command. After the -- even a name such as -a.qsf is a file.
inline constexpr UserText kWindowNotAnOption{
    QT_TRANSLATE_NOOP("Quillspan", "the argument %1 is not an option of quillspan; to open a file whose name starts "
                                   "with a dash, put -- before it: quillspan -- %1")};
// No file at all is fine, as the window can start without one; a second one is refused.
inline constexpr UserText kWindowOneFile{QT_TRANSLATE_NOOP("Quillspan", "give one FILE.qsf at most")};

// quillspan-cli --help.
inline constexpr UserText kCliUsage{
    QT_TRANSLATE_NOOP("Quillspan", "usage: quillspan-cli [options] COMMAND [arguments]\n"
                                   "\n"
                                   "Talks to QX-2700 meters over RS-232 without the window.\n"
                                   "\n"
                                   "Commands:\n"
                                   "  detect              print the meter kind and firmware version\n"
                                   "  read [-o FILE.qsf]  read the settings, print the summary, save them to FILE.qsf\n"
                                   "  write FILE.qsf      write the file's settings, then read the meter back and\n"
                                   "                      report every value that differs\n"
                                   "  diff FILE.qsf       list, field by field, where the meter differs from the\n"
                                   "                      file, and what it cannot be compared in\n"
                                   "  talk SECONDS        set the talk interval (0 to 255 s)\n"
                                   "  defaults --yes      restore the meter's factory defaults\n"
                                   "  fleet apply MANIFEST.csv\n"
                                   "                      write each meter in the manifest its template with its\n"
                                   "                      row's fields, thermocouple type and talk interval\n"
                                   "                      included; --dry-run prints what would be sent\n"
                                   "  fleet audit MANIFEST.csv\n"
                                   "                      read every meter and list each field that differs from\n"
                                   "                      the manifest (--csv FILE, --pdf FILE save the list)\n"
                                   "  fleet backup MANIFEST.csv DIR\n"
                                   "                      save every meter as DIR/<time>/<tag>.qsf with index.json\n"
                                   "                      and a manifest.csv that fleet apply restores them from\n"
                                   "  doctor [PORT]       on Linux: what keeps the port (or every USB serial port)\n"
                                   "                      from working (group, brltty, ModemManager, another\n"
                                   "                      program, FTDI latency, names), one line each with the\n"
                                   "                      fix; exit status 1 when something stands in the way\n"
                                   "  history verify [FILE] [--key PUBLIC] [--head HASH]\n"
                                   "                      check the history's chain of hashes and signatures\n"
                                   "                      (default: the history the program keeps)\n"
                                   "  history head [FILE] print the last line's SHA-256 and the count of lines\n"
                                   "  history key create  make the key that signs the records from now on\n"
                                   "\n"
                                   "Options:\n"
                                   "  --port DEVICE       the meter's serial device, e.g. /dev/ttyUSB0 (also\n"
                                   "                      --port=DEVICE); repeat it for several meters, each once;\n"
                                   "                      behind a device server rfc2217://HOST:PORT (RFC 2217)\n"
                                   "                      or socket://HOST:PORT (raw TCP, the server's settings)\n"
                                   "  --com N             port number N as the window numbers it (COM1 = /dev/ttyS0,\n"
                                   "                      COM17 = /dev/ttyUSB0, QUILLSPAN_COM<N> overrides); may be\n"
                                   "                      repeated and mixed with --port\n"
                                   "  --baud RATE         baud rate (default 9600)\n"
                                   "  --jobs N            serve at most N meters at once (default: all at once)\n"
                                   "  --json              one JSON object per meter on stdout, one per line\n"
                                   "  -o FILE.qsf         with read: where to save the settings (one meter only)\n"
                                   "  --yes               with defaults: confirms the factory reset\n"
                                   "  --all               with write: set the thermocouple type (before the write)\n"
                                   "                      and the talk interval (after it) too\n"
                                   "  --dry-run           with fleet apply: print each meter's commands, send none\n"
                                   "  --csv FILE          with fleet audit: save tag,field,expected,actual rows\n"
                                   "  --pdf FILE          with fleet audit: save the audit as a PDF report\n"
                                   "  -h, --help          this text\n"
                                   "  --version           the program's version\n"
                                   "\n"
                                   "Several meters are served at the same time, each on its own link; each\n"
                                   "meter's result is printed as soon as it is done (text: a block headed by its\n"
                                   "port).  Progress goes to stderr.  A bad file or bad arguments are refused\n"
                                   "before any meter is touched (with --json as a JSON object too).\n"
                                   "\n"
                                   "Exit status (with several meters, the highest of theirs):\n"
                                   "  0  done\n"
                                   "  1  the meter differs from the file\n"
                                   "     (fleet audit: a meter drifted; history verify: the chain is broken)\n"
                                   "  2  bad file or arguments; no meter was touched\n"
                                   "  3  the meter answered, but incompletely\n"
                                   "  4  no reply, or a port error\n"
                                   "  5  a file could not be written whole (read -o, fleet audit --csv or\n"
                                   "     --pdf, fleet backup); what was there before is as it was\n"
                                   "  6  SIGINT or SIGTERM cut a meter's run short: the exchange in flight was\n"
                                   "     finished, nothing more was sent, and each meter's report says which\n"
                                   "     settings were written and which were not; a second signal ends the\n"
                                   "     program at once\n"
                                   "  7  a result could not be written to stdout (a closed pipe, a full disk,\n"
                                   "     a closed descriptor) and is lost; every meter's run was still\n"
                                   "     finished and recorded in the history\n"
                                   "\n"
                                   "Examples:\n"
                                   "  quillspan-cli --port /dev/ttyUSB0 read -o bench.qsf\n"
                                   "  quillspan-cli --port /dev/ttyUSB0 --port /dev/ttyUSB1 write bench.qsf\n"
                                   "  quillspan-cli --com 17 diff bench.qsf\n"
                                   "  quillspan-cli --port /dev/ttyUSB0 --json detect\n"
                                   "  quillspan-cli fleet audit --pdf audit.pdf plant.csv\n")};

} // namespace texts
