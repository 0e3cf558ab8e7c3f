// SPDX-License-Identifier: MIT
// The words of calibration records: the reference standards register, the
// record, its verdicts and its certificate, for the window and the command
// line alike.  Marked under the same context as every other text, so one
// catalogue translates them.
#pragma once

#include "UserTexts.h"

namespace texts {

// Files of the register and of records.
inline constexpr UserText kCalFileDamaged{
    QT_TRANSLATE_NOOP("Quillspan", "%1 is damaged or not a Quillspan file; nothing was changed")};
// %1 is the file and %2 the reason. The text above speaks of content that was read and rejected;
// this one of a file whose content was not obtained at all.
inline constexpr UserText kCalFileUnreadable{QT_TRANSLATE_NOOP("Quillspan", "%1 cannot be read: %2")};
// Takes the same two values in the same order as the text for reading. A translation may move the
// placeholders about but has to keep their numbers.
inline constexpr UserText kCalFileNotWritten{QT_TRANSLATE_NOOP("Quillspan", "%1 could not be written: %2")};
// Begins with the record's name, so that the line reads like the other messages about files.
inline constexpr UserText kRecordMissing{QT_TRANSLATE_NOOP("Quillspan", "%1: no such calibration record")};

// Reference standards.
inline constexpr UserText kRefNeedsId{QT_TRANSLATE_NOOP("Quillspan", "a reference standard needs an ID")};
// An ID names one reference in the register, because records and the remove command refer to a
// reference by its ID alone.
inline constexpr UserText kRefIdTaken{QT_TRANSLATE_NOOP("Quillspan", "the register already holds a reference %1")};
// One text covers either date missing or mistyped. The form is part of the message, as a date in
// another order could be read two ways.
inline constexpr UserText kRefNeedsDates{
    QT_TRANSLATE_NOOP("Quillspan", "a reference standard needs its calibration date and due date (YYYY-MM-DD)")};
// The due date comes first and the calibration date second. Swapped values would still give a
// fluent sentence that says the opposite.
inline constexpr UserText kRefDueBeforeCalibrated{
    QT_TRANSLATE_NOOP("Quillspan", "the due date %1 lies before the calibration date %2")};
// Zero is accepted here, unlike for k below. With U = 0 the guard-banded rule has no band left and
// decides as simple acceptance does.
inline constexpr UserText kRefNegativeUncertainty{
    QT_TRANSLATE_NOOP("Quillspan", "the expanded uncertainty U must be a number of 0 or more")};
// U is k times the standard uncertainty, so k has to be a divisor that makes sense: U = 0.2 with k
// = 2 means 0.1, while k = 0 would give nothing.
inline constexpr UserText kRefBadCoverage{QT_TRANSLATE_NOOP("Quillspan", "the coverage factor k must be above 0")};
// For an ID that the register does not hold, whereas the text on a record's references is about
// one the record does not list.
inline constexpr UserText kRefUnknown{QT_TRANSLATE_NOOP("Quillspan", "no reference standard %1 in the register")};
// A refusal: an overdue reference keeps a record from using it. The next text is about a reference
// that can still be used.
inline constexpr UserText kRefOverdue{QT_TRANSLATE_NOOP(
    "Quillspan", "reference standard %1 was due for calibration on %2 and cannot be used for a record")};
// %2 is the due date and %3 the days left until then, so both values have to come from the same
// due date.
inline constexpr UserText kRefDueSoon{
    QT_TRANSLATE_NOOP("Quillspan", "reference standard %1 is due for calibration on %2 (in %3 days)")};
// Being in the register is not enough: a point may name just those references that its record
// lists.
inline constexpr UserText kRefNotInRecord{
    QT_TRANSLATE_NOOP("Quillspan", "reference standard %1 is not one of this record's references")};

// The record.
inline constexpr UserText kCertificateNumberForm{
    QT_TRANSLATE_NOOP("Quillspan", "certificate number \"%1\": use up to 40 letters, digits, \"-\", \"_\" and \".\"")};
// The certificate number tells records apart, so a second record with the same number is turned
// down instead of replacing the first.
inline constexpr UserText kCertificateExists{
    QT_TRANSLATE_NOOP("Quillspan", "a record with certificate number %1 already exists")};
// Zero leaves a part of the tolerance out: a = 0.1, b = 0 and c = 1 allow 0.1 % of span plus one
// display unit, whatever the reading.
inline constexpr UserText kToleranceNegative{
    QT_TRANSLATE_NOOP("Quillspan", "a tolerance cannot be negative: give a, b and c as 0 or more")};
inline constexpr UserText kToleranceSpan{QT_TRANSLATE_NOOP("Quillspan", "the span must be a number above 0")};
inline constexpr UserText kToleranceResolution{
    QT_TRANSLATE_NOOP("Quillspan", "the display unit must be a number above 0")};
// Without a reference the certificate's traceability table would be empty and the points would
// have no U to be judged by.
inline constexpr UserText kRecordNeedsReference{
    QT_TRANSLATE_NOOP("Quillspan", "a record needs at least one reference standard")};
// Finishing is final. Readings, remarks and approver have to be in the record by then.
inline constexpr UserText kRecordFinished{
    QT_TRANSLATE_NOOP("Quillspan", "record %1 is finished and cannot be changed")};
// The quotes show exactly what was typed, stray blanks and an empty entry included.
inline constexpr UserText kReadingNotNumber{QT_TRANSLATE_NOOP("Quillspan", "\"%1\" is not a number")};

// Verdicts and decision rules.
inline constexpr UserText kVerdictPass{QT_TRANSLATE_NOOP("Quillspan", "pass")};
// Arises under the guard-banded rule alone, as simple acceptance knows just pass and fail.
inline constexpr UserText kVerdictConditional{QT_TRANSLATE_NOOP("Quillspan", "conditional")};
inline constexpr UserText kVerdictFail{QT_TRANSLATE_NOOP("Quillspan", "fail")};
inline constexpr UserText kRuleSimple{QT_TRANSLATE_NOOP("Quillspan", "simple acceptance")};
// A short name for the rule; the certificate spells it out in a paragraph of its own. The two have
// to keep saying the same.
inline constexpr UserText kRuleGuardBanded{QT_TRANSLATE_NOOP("Quillspan", "guard-banded by U")};

// The points as people name them.
inline constexpr UserText kPointTcLow{QT_TRANSLATE_NOOP("Quillspan", "thermocouple low")};
// These names may be translated. The words typed on the command line, such as tc-mid, are separate
// and stay as they are.
inline constexpr UserText kPointTcMid{QT_TRANSLATE_NOOP("Quillspan", "thermocouple middle")};
inline constexpr UserText kPointTcHigh{QT_TRANSLATE_NOOP("Quillspan", "thermocouple high")};
// Current and voltage have a low and a high point each; the middle point exists for the
// thermocouple alone.
inline constexpr UserText kPointCurrentLow{QT_TRANSLATE_NOOP("Quillspan", "current low")};
inline constexpr UserText kPointCurrentHigh{QT_TRANSLATE_NOOP("Quillspan", "current high")};
inline constexpr UserText kPointVoltageLow{QT_TRANSLATE_NOOP("Quillspan", "voltage low")};
inline constexpr UserText kPointVoltageHigh{QT_TRANSLATE_NOOP("Quillspan", "voltage high")};
inline constexpr UserText kPointColdJunction{QT_TRANSLATE_NOOP("Quillspan", "cold junction")};
// The command line's word for this point carries a value, cold-junction-temp=T, while the plain
// cold junction takes none.
inline constexpr UserText kPointColdJunctionTemp{
    QT_TRANSLATE_NOOP("Quillspan", "cold junction at reference temperature")};

// The certificate.
inline constexpr UserText kCertTitle{QT_TRANSLATE_NOOP("Quillspan", "Calibration certificate")};
inline constexpr UserText kCertNumber{QT_TRANSLATE_NOOP("Quillspan", "Certificate number %1")};
// %2 is the number of pages in all, so the layout has to be known before the first page is
// printed.
inline constexpr UserText kCertPageOf{QT_TRANSLATE_NOOP("Quillspan", "page %1 of %2")};
inline constexpr UserText kCertMeter{QT_TRANSLATE_NOOP("Quillspan", "Instrument")};
inline constexpr UserText kCertFirmware{QT_TRANSLATE_NOOP("Quillspan", "Firmware version")};
inline constexpr UserText kCertTag{QT_TRANSLATE_NOOP("Quillspan", "Tag")};
inline constexpr UserText kCertSerial{QT_TRANSLATE_NOOP("Quillspan", "Serial number")};
inline constexpr UserText kCertSite{QT_TRANSLATE_NOOP("Quillspan", "Site")};
inline constexpr UserText kCertLocation{QT_TRANSLATE_NOOP("Quillspan", "Location")};
inline constexpr UserText kCertAmbient{QT_TRANSLATE_NOOP("Quillspan", "Ambient temperature")};
inline constexpr UserText kCertHumidity{QT_TRANSLATE_NOOP("Quillspan", "Relative humidity")};
// The degree sign is not ASCII, so this file has to stay saved as UTF-8.
inline constexpr UserText kCertDegrees{QT_TRANSLATE_NOOP("Quillspan", "%1 °C")};
// A percent sign counts as a placeholder when a digit follows it. This second one is followed by a
// blank and is printed as it stands.
inline constexpr UserText kCertPercentRh{QT_TRANSLATE_NOOP("Quillspan", "%1 % RH")};
inline constexpr UserText kCertTechnician{QT_TRANSLATE_NOOP("Quillspan", "Technician")};
inline constexpr UserText kCertApprover{QT_TRANSLATE_NOOP("Quillspan", "Approved by")};
inline constexpr UserText kCertStarted{QT_TRANSLATE_NOOP("Quillspan", "Started")};
inline constexpr UserText kCertFinished{QT_TRANSLATE_NOOP("Quillspan", "Finished")};
inline constexpr UserText kCertRuleHeading{QT_TRANSLATE_NOOP("Quillspan", "Decision rule")};
inline constexpr UserText kCertRuleSimpleWords{QT_TRANSLATE_NOOP(
    "Quillspan", "Simple acceptance: a point passes when its error lies within the tolerance limit, the limit "
                 "itself included, and fails otherwise. The measurement uncertainty is not taken into account.")};
// Take a limit of 1.0 and U = 0.2. An error of 0.7 passes, as 0.9 is inside; 1.3 fails, as 1.1 is
// beyond; 0.9 is conditional, as 1.1 is beyond but 0.7 is inside. These words have to follow the
// rule that gives the verdicts.
inline constexpr UserText kCertRuleGuardBandedWords{QT_TRANSLATE_NOOP(
    "Quillspan", "Guard-banded acceptance by the expanded uncertainty U of the reference standard (ILAC-G8): a "
                 "point passes when its error plus U lies within the tolerance limit, fails when its error minus U "
                 "lies beyond it, and is conditional in between, where the measurement cannot decide.")};
// With 0.1, 0.05 and 1 as the three parts, a span of 1000, a display unit of 0.1 and 500 applied,
// the limit is 1 + 0.25 + 0.1 = ±1.35. The unit %6 stands in two places, so one value fills both.
inline constexpr UserText kCertToleranceWords{QT_TRANSLATE_NOOP(
    "Quillspan", "Tolerance: ±(%1 % of span + %2 % of reading + %3 display units), with a span of %4 %6, a "
                 "display unit of %5 %6 and the applied value as the reading.")};
// Says which readings count: once the meter was adjusted, the as-found errors are shown but do not
// decide.
inline constexpr UserText kCertAdjusted{
    QT_TRANSLATE_NOOP("Quillspan", "The meter was adjusted; the verdicts are those of the as-left readings.")};
// The counterpart of the text above. Without an adjustment there are no as-left readings to judge,
// so the as-found ones have to do.
inline constexpr UserText kCertAsFoundOnly{QT_TRANSLATE_NOOP("Quillspan", "As found only: no adjustment was made.")};
inline constexpr UserText kCertReferencesHeading{QT_TRANSLATE_NOOP("Quillspan", "Reference standards (traceability)")};
inline constexpr UserText kCertRefId{QT_TRANSLATE_NOOP("Quillspan", "ID")};
inline constexpr UserText kCertRefDescription{QT_TRANSLATE_NOOP("Quillspan", "Description")};
// Model and serial number share one column, so a single heading names both in the order they are
// printed.
inline constexpr UserText kCertRefModelSerial{QT_TRANSLATE_NOOP("Quillspan", "Model / serial")};
inline constexpr UserText kCertRefCertificate{QT_TRANSLATE_NOOP("Quillspan", "Certificate")};
inline constexpr UserText kCertRefCalibrated{QT_TRANSLATE_NOOP("Quillspan", "Calibrated")};
inline constexpr UserText kCertRefDue{QT_TRANSLATE_NOOP("Quillspan", "Due")};
inline constexpr UserText kCertRefUncertainty{QT_TRANSLATE_NOOP("Quillspan", "U (k)")};
// Fits the heading U (k): value, unit and coverage factor, as in 0.2 °C (k = 2). Without k the
// reader could not tell what confidence U stands for.
inline constexpr UserText kCertUncertaintyValue{QT_TRANSLATE_NOOP("Quillspan", "%1 %2 (k = %3)")};
// The unit stands in the heading once, so the cells below can hold bare numbers.
inline constexpr UserText kCertPointsHeading{QT_TRANSLATE_NOOP("Quillspan", "Test points (values in %1)")};
inline constexpr UserText kCertPoint{QT_TRANSLATE_NOOP("Quillspan", "Point")};
inline constexpr UserText kCertNominal{QT_TRANSLATE_NOOP("Quillspan", "Nominal")};
inline constexpr UserText kCertReference{QT_TRANSLATE_NOOP("Quillspan", "Reference")};
// Nominal is the value a point aims at, applied the one really fed to the meter. The limit is
// worked out from the applied value.
inline constexpr UserText kCertApplied{QT_TRANSLATE_NOOP("Quillspan", "Applied")};
inline constexpr UserText kCertAsFound{QT_TRANSLATE_NOOP("Quillspan", "As found")};
inline constexpr UserText kCertError{QT_TRANSLATE_NOOP("Quillspan", "Error")};
inline constexpr UserText kCertAdjustment{QT_TRANSLATE_NOOP("Quillspan", "Adjustment")};
inline constexpr UserText kCertAsLeft{QT_TRANSLATE_NOOP("Quillspan", "As left")};
inline constexpr UserText kCertLimit{QT_TRANSLATE_NOOP("Quillspan", "Limit")};
inline constexpr UserText kCertVerdict{QT_TRANSLATE_NOOP("Quillspan", "Verdict")};
// Joins the command sent at a point with the meter's answer, so that the adjustment can be traced.
inline constexpr UserText kCertCommandReturned{QT_TRANSLATE_NOOP("Quillspan", "%1, meter returned %2")};
inline constexpr UserText kCertOverall{QT_TRANSLATE_NOOP("Quillspan", "Overall verdict: %1")};
// Worded to stand where a verdict would, so that a record without readings does not look like a
// pass.
inline constexpr UserText kCertNoVerdict{QT_TRANSLATE_NOOP("Quillspan", "none (no readings)")};
inline constexpr UserText kCertRemarks{QT_TRANSLATE_NOOP("Quillspan", "Remarks")};
// The underscores are lines to sign on paper and the run of blanks keeps the two apart; a
// translation should keep both.
inline constexpr UserText kCertSignatures{
    QT_TRANSLATE_NOOP("Quillspan", "Technician: ____________________     Approved: ____________________")};

// The command line's calibration commands.
inline constexpr UserText kArgPasswordNotArgument{QT_TRANSLATE_NOOP(
    "Quillspan", "the calibration password is never an argument: type it when asked, or use --password-fd N")};
// A calibration concerns the signal applied to one meter, so several ports in one call are
// refused.
inline constexpr UserText kArgCalibrateOneMeter{QT_TRANSLATE_NOOP("Quillspan", "calibrate one meter at a time")};
// The point words are typed by people and scripts. They have to stay untranslated and agree with
// the list in the help text below.
inline constexpr UserText kArgCalibrateNeedsPoint{QT_TRANSLATE_NOOP(
    "Quillspan", "calibrate needs one POINT: tc-low, tc-mid, tc-high, current-low, current-high, voltage-low, "
                 "voltage-high, cold-junction or cold-junction-temp=T")};
// %1 is what was typed after the option. The wording covers both a word that is no number and a
// number with no open descriptor behind it.
inline constexpr UserText kArgPasswordFd{
    QT_TRANSLATE_NOOP("Quillspan", "--password-fd needs an open file descriptor number, not '%1'")};
// The blank at the end sets the cursor apart from the prompt.
inline constexpr UserText kCliPasswordPrompt{QT_TRANSLATE_NOOP("Quillspan", "Calibration password: ")};
// Names both ways to give the password, since without a terminal there is nobody to ask.
inline constexpr UserText kCliPasswordNeeded{QT_TRANSLATE_NOOP(
    "Quillspan", "calibration needs the calibration password: type it on a terminal or give --password-fd N")};
// Keeps a failed read apart from a wrong password, which has its own text.
inline constexpr UserText kCliPasswordUnreadable{
    QT_TRANSLATE_NOOP("Quillspan", "the calibration password could not be read")};
// Tells the user that the meter is as it was, so the password has to be checked before the first
// calibration command goes out.
inline constexpr UserText kCliPasswordWrong{
    QT_TRANSLATE_NOOP("Quillspan", "wrong calibration password; nothing was sent to the meter")};
// Depends on the kind of meter, so it can be said once the meter is known and not while the
// arguments are parsed.
inline constexpr UserText kCliNoColdJunction{
    QT_TRANSLATE_NOOP("Quillspan", "this meter has no cold-junction calibration (panel-mount meters only)")};
inline constexpr UserText kCliNoSuchPoint{QT_TRANSLATE_NOOP("Quillspan", "this meter has no point %1")};
inline constexpr UserText kCliColdJunctionValues{
    QT_TRANSLATE_NOOP("Quillspan", "cold junction %1, drift %2, reference temperature %3")};
inline constexpr UserText kCliPointRecorded{QT_TRANSLATE_NOOP("Quillspan", "recorded in %1")};
// The placeholders appear in reverse: the point is still value 1 and the record value 2, although
// the record is named first.
inline constexpr UserText kCliPointNotInRecord{
    QT_TRANSLATE_NOOP("Quillspan", "record %2 has no point %1 yet: add it with record point first")};
inline constexpr UserText kArgReferenceUsage{
    QT_TRANSLATE_NOOP("Quillspan", "reference needs add ID [options], list, or remove ID")};
inline constexpr UserText kArgReferenceNeeds{QT_TRANSLATE_NOOP("Quillspan", "reference add needs %1")};
// %2 says where the register is kept, as the user did not name that file in the command.
inline constexpr UserText kCliReferenceAdded{QT_TRANSLATE_NOOP("Quillspan", "reference %1 added to %2")};
inline constexpr UserText kCliReferenceRemoved{QT_TRANSLATE_NOOP("Quillspan", "reference %1 removed")};
inline constexpr UserText kReferenceOverdue{QT_TRANSLATE_NOOP("Quillspan", "OVERDUE")};
inline constexpr UserText kReferenceDueSoon{QT_TRANSLATE_NOOP("Quillspan", "due soon")};
// Two blanks part the fields, while one joins %3 and %4 as a pair. The last place has no label of
// its own, so what fills it has to explain itself.
inline constexpr UserText kReferenceLine{
    QT_TRANSLATE_NOOP("Quillspan", "%1  %2  %3 %4  certificate %5  due %6  U %7  %8")};
inline constexpr UserText kArgRecordUsage{QT_TRANSLATE_NOOP(
    "Quillspan", "record needs start [options], point RECORD.json POINT [options], or finish RECORD.json")};
// All three are needed together: a limit cannot be worked out from A, B and C without the span and
// the resolution.
inline constexpr UserText kArgRecordNeedsTolerance{
    QT_TRANSLATE_NOOP("Quillspan", "record start needs --tolerance A,B,C, --span S and --resolution R")};
inline constexpr UserText kArgRecordRule{QT_TRANSLATE_NOOP("Quillspan", "--rule takes simple or guard-band, not '%1'")};
// A point's first entry has to bring these three values. Later entries for the same point may give
// just a reading.
inline constexpr UserText kArgRecordNewPoint{
    QT_TRANSLATE_NOOP("Quillspan", "a new point %1 needs --nominal, --reference and --applied")};
inline constexpr UserText kCliPointVerdict{QT_TRANSLATE_NOOP("Quillspan", "%1: %2")};
// One sentence with the record and its overall verdict, so that it can be understood in the
// history without opening the record.
inline constexpr UserText kRecordFinishedHistory{
    QT_TRANSLATE_NOOP("Quillspan", "calibration record %1 finished (%2): overall verdict %3")};
inline constexpr UserText kArgCertificateUsage{
    QT_TRANSLATE_NOOP("Quillspan", "certificate needs RECORD.json, and --pdf OUT.pdf or --json")};
inline constexpr UserText kCliCertificateWritten{QT_TRANSLATE_NOOP("Quillspan", "certificate written to %1")};

// The record on the Calibration page.
inline constexpr UserText kRegisterEmpty{QT_TRANSLATE_NOOP(
    "Quillspan", "No reference standards yet: add them with quillspan-cli reference add (register: %1).")};
// Semicolons part the numbers because a comma may be the decimal sign: 0,1; 0,05; 1 is clear where
// 0,1,0,05,1 is not. The command line's option uses commas instead.
inline constexpr UserText kRecordToleranceForm{
    QT_TRANSLATE_NOOP("Quillspan", "Type the tolerance as three numbers a; b; c with \";\" between them.")};
inline constexpr UserText kRecordStarted{QT_TRANSLATE_NOOP("Quillspan", "Record %1 open (kept in %2).")};
// The page works on one record at a time, so a new one has to wait until this one is finished.
inline constexpr UserText kRecordStillOpen{
    QT_TRANSLATE_NOOP("Quillspan", "Record %1 is still open: finish it before starting another.")};
inline constexpr UserText kRecordNoneOpen{QT_TRANSLATE_NOOP("Quillspan", "No record open: start a record first.")};
// The page's counterpart to the command line's demand for a new point's values; it asks for the
// nominal and applied values.
inline constexpr UserText kRecordNewPointNeeds{
    QT_TRANSLATE_NOOP("Quillspan", "The point %1 is new to the record: type its nominal and applied values.")};
inline constexpr UserText kRecordPointKept{QT_TRANSLATE_NOOP("Quillspan", "Readings of %1 kept in record %2.")};
// The adjustment is kept, but the verdict needs the reading after it, hence the request for the
// as-left value.
inline constexpr UserText kRecordPressKept{
    QT_TRANSLATE_NOOP("Quillspan", "Calibration of %1 kept in record %2; type its reading as left.")};
// The calibration itself was done; just its entry in the record is missing. As found means before
// the adjustment, so that reading cannot be made up for afterwards.
inline constexpr UserText kRecordPressNotKept{QT_TRANSLATE_NOOP(
    "Quillspan", "Calibration of %1 not kept in the record: enter its applied value and as-found reading first.")};
// With a limit of 1.35, such a line may show 500 applied, 501.5 as found (error 1.5), 500.4 as
// left (error 0.4): pass, as the as-left error decides. %5 is the adjustment between the two
// readings.
inline constexpr UserText kRecordPointLine{QT_TRANSLATE_NOOP(
    "Quillspan", "%1: applied %2, as found %3 (error %4), %5, as left %6 (error %7), limit ± %8: %9")};
inline constexpr UserText kRecordFinishedWith{
    QT_TRANSLATE_NOOP("Quillspan", "Record %1 finished; certificate saved to %2.")};
// The record stays finished even though the PDF failed. The certificate can be made again from the
// record, so nothing has to be measured twice.
inline constexpr UserText kRecordFinishedNoPdf{QT_TRANSLATE_NOOP(
    "Quillspan", "Record %1 finished, but its certificate could not be saved: %2. Print it again with "
                 "quillspan-cli certificate.")};

// quillspan-cli --help: the calibration commands, after the others.
inline constexpr UserText kCliCalibrationUsage{QT_TRANSLATE_NOOP(
    "Quillspan", "\n"
                 "Calibration:\n"
                 "  reference add ID --calibrated DATE --due DATE --uncertainty U [--k K] [--units U]\n"
                 "            [--description T] [--model T] [--serial T] [--certificate T]\n"
                 "  reference list | reference remove ID\n"
                 "                      the register of reference standards (dates YYYY-MM-DD)\n"
                 "  calibrate POINT [--record RECORD.json] [--password-fd N]\n"
                 "                      send the point's calibrate command as the window does and\n"
                 "                      print what the meter returned: tc-low, tc-mid, tc-high,\n"
                 "                      current-low, current-high, voltage-low, voltage-high,\n"
                 "                      cold-junction, cold-junction-temp=T; asks for the\n"
                 "                      calibration password on the terminal, or reads it from N\n"
                 "  record start --reference ID --tolerance A,B,C --span S --resolution R\n"
                 "            [--rule simple|guard-band] [--units U] [--certificate N] [--tag T]\n"
                 "            [--serial T] [--site T] [--location T] [--ambient T] [--humidity H]\n"
                 "            [--technician T] [--approver T] [--remarks T] [--port DEVICE]\n"
                 "                      start a calibration record; prints its file\n"
                 "  record point RECORD.json POINT [--nominal X --reference ID --applied X]\n"
                 "            [--as-found R] [--as-left R]\n"
                 "                      type a point's readings into the record\n"
                 "  record finish RECORD.json [--remarks T] [--approver T]\n"
                 "                      close the record (exit status 1 unless every point passes)\n"
                 "  certificate RECORD.json [--pdf OUT.pdf] [--json]\n"
                 "                      the record's certificate as a PDF, or its verdicts\n")};

} // namespace texts
