// SPDX-License-Identifier: MIT
// Every text the window and the command line say to people, in English, in
// one place.  Each is marked for Qt's translation tools under the one
// context "Quillspan" and translated where it is used (Tr), so a loaded
// translator changes every one of them.  The meter's own words, JSON keys
// and file contents are not here: they never change with the language.
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <vector>

namespace texts {

// Holds the English wording as compile-time constants and declares the functions that turn an
// entry into finished text. An entry carries no translation: Tr looks its English up under this
// context at each call, and Qt hands the English back when no translator knows it. The context and
// the exact English together are the key, so the marker in each entry must spell the same context
// as this constant, and a changed letter in an entry loses its translation until the translation
// files follow. Places are filled after the lookup, so a translation may put %2 before %1.
inline constexpr char kTextContext[] = "Quillspan";

// Only a pointer, so it is cheap to pass by value, and an aggregate, so the entries can be
// constexpr. A plain string does not convert to it implicitly, which keeps untranslatable text
// from slipping into Tr.
struct UserText {
    // Points at a string literal, which lives as long as the program. The bytes have to be UTF-8,
    // since English() decodes them as such.
    const char *english;
};

// The text in the user's language; %1, %2 ... take `args` in order.
std::string Tr(UserText text, std::initializer_list<std::string> args = {});
// The English source, filled in the same way: for what is read by programs
// (JSON), which never changes with the language.
std::string English(UserText text, std::initializer_list<std::string> args = {});
// The same with the arguments gathered at run time.
std::string Tr(UserText text, const std::vector<std::string> &args);
// The vector overloads have no default argument: with one, a call such as English(text) would fit
// both overloads and not compile. A braced list picks the initializer_list form. A call through
// Say has to pass a list even when it is empty, because default arguments do not carry over to
// function pointers.
std::string English(UserText text, const std::vector<std::string> &args);
using Say = std::string (*)(UserText, std::initializer_list<std::string>);

// Each entry spells out the marker itself: lupdate does not expand macros.

// Popup titles.
inline constexpr UserText kErrorTitle{QT_TRANSLATE_NOOP("Quillspan", "ERROR")};
// No disambiguating comment goes with the lookup, so one English text has one translation in the
// whole context. A second "Set" with another sense would need different English.
inline constexpr UserText kSetTitle{QT_TRANSLATE_NOOP("Quillspan", "Set")};
inline constexpr UserText kWarningTitle{QT_TRANSLATE_NOOP("Quillspan", "Warning")};
inline constexpr UserText kCompareTitle{QT_TRANSLATE_NOOP("Quillspan", "Compare with meter")};
inline constexpr UserText kLoadFileTitle{QT_TRANSLATE_NOOP("Quillspan", "Load Configuration File")};
inline constexpr UserText kSaveFileTitle{QT_TRANSLATE_NOOP("Quillspan", "Save Configuration File")};
inline constexpr UserText kPrintReportTitle{QT_TRANSLATE_NOOP("Quillspan", "Print Report")};

// Detection, status read and the meter's commands.
inline constexpr UserText kDetecting{QT_TRANSLATE_NOOP("Quillspan", "Detecting QX-2700...")};
inline constexpr UserText kNotConnected{QT_TRANSLATE_NOOP("Quillspan", "QX-2700 may not be connected!")};
inline constexpr UserText kResponseError{QT_TRANSLATE_NOOP("Quillspan", "Response error from QX-2700")};
inline constexpr UserText kReadingStatus{QT_TRANSLATE_NOOP("Quillspan", "Reading status...")};
inline constexpr UserText kMisconfigured{QT_TRANSLATE_NOOP("Quillspan", "Incorrect Response or miscongigured Unit!")};
inline constexpr UserText kStatusReadOk{QT_TRANSLATE_NOOP("Quillspan", "Status read OK!")};
inline constexpr UserText kSettingConfiguration{QT_TRANSLATE_NOOP("Quillspan", "Setting configuration...")};
inline constexpr UserText kSetQuestion{QT_TRANSLATE_NOOP("Quillspan", "Set the QX-2700 with these settings?")};
inline constexpr UserText kSetCancelled{QT_TRANSLATE_NOOP("Quillspan", "Set cancelled!")};
inline constexpr UserText kConfigurationFailed{QT_TRANSLATE_NOOP("Quillspan", "Configuration incomplete or failed!")};
inline constexpr UserText kConfigurationOk{QT_TRANSLATE_NOOP("Quillspan", "Configuration OK!")};
inline constexpr UserText kClipped{
    QT_TRANSLATE_NOOP("Quillspan", "Not written: %1 holds a value beyond what its field can show.")};
inline constexpr UserText kChangingInputType{QT_TRANSLATE_NOOP("Quillspan", "Changing input type...!")};
inline constexpr UserText kSettingTalkTime{QT_TRANSLATE_NOOP("Quillspan", "Setting talk time...")};
inline constexpr UserText kTalkTimeFailed{QT_TRANSLATE_NOOP("Quillspan", "Talk time set incomplete or failed!")};
inline constexpr UserText kTalkTimeOk{QT_TRANSLATE_NOOP("Quillspan", "Talk time set OK!")};
inline constexpr UserText kRestoringDefaults{QT_TRANSLATE_NOOP("Quillspan", "Restoring to factory defaults...")};
inline constexpr UserText kDefaultsQuestion{
    QT_TRANSLATE_NOOP("Quillspan", "Are you sure you want to restore to factory defaults?")};
inline constexpr UserText kDefaultsCancelled{QT_TRANSLATE_NOOP("Quillspan", "Factory defaults cancelled!")};
inline constexpr UserText kDefaultsFailed{
    QT_TRANSLATE_NOOP("Quillspan", "Factory defaults process incomplete or failed!")};
inline constexpr UserText kDefaultsOk{QT_TRANSLATE_NOOP("Quillspan", "Factory defaults restored OK!")};
// %1 is a whole message with its own end mark, as only a space follows it; %2 is a reason without
// a full stop, as the text adds one. "Configuration OK!" and "disk full" give "Configuration OK!
// Not recorded in the history: disk full."
inline constexpr UserText kNotRecorded{QT_TRANSLATE_NOOP("Quillspan", "%1 Not recorded in the history: %2.")};
inline constexpr UserText kEmptyReply{QT_TRANSLATE_NOOP("Quillspan", "The meter sent an empty reply.")};

// Calibration.
inline constexpr UserText kTcPointCalibrated{QT_TRANSLATE_NOOP("Quillspan", "TC point Calibrated at %1!")};
inline constexpr UserText kTcPointFailed{QT_TRANSLATE_NOOP("Quillspan", "TC point Calibration incomplete or failed!")};
// The text brings no unit, so one has to come inside %1: "20 mA" gives "Current point Calibrated
// at 20 mA!"
inline constexpr UserText kCurrentPointCalibrated{QT_TRANSLATE_NOOP("Quillspan", "Current point Calibrated at %1!")};
inline constexpr UserText kCurrentPointFailed{
    QT_TRANSLATE_NOOP("Quillspan", "Current point Calibration incomplete or failed!")};
inline constexpr UserText kVoltagePointCalibrated{QT_TRANSLATE_NOOP("Quillspan", "Voltage point Calibrated at %1!")};
inline constexpr UserText kVoltagePointFailed{
    QT_TRANSLATE_NOOP("Quillspan", "Voltage point Calibration incomplete or failed!")};
inline constexpr UserText kColdJunctionFailed{
    QT_TRANSLATE_NOOP("Quillspan", "Cold junction point calibration incomplete or failed!")};
inline constexpr UserText kColdJunctionOk{QT_TRANSLATE_NOOP("Quillspan", "Cold junction point calibrated Ok.")};
inline constexpr UserText kColdJunctionTempFailed{
    QT_TRANSLATE_NOOP("Quillspan", "Cold junction Temp_Accue calibration incomplete or failed!")};
inline constexpr UserText kColdJunctionTempOk{
    QT_TRANSLATE_NOOP("Quillspan", "Cold junction Temp_Accue calibrated at %1")};
inline constexpr UserText kCalibratingPoints{QT_TRANSLATE_NOOP("Quillspan", "Calibrating high and low points...")};

// Configuration files, the comparison and the report.
inline constexpr UserText kLoadError{QT_TRANSLATE_NOOP("Quillspan", "Error loading configuration file")};
inline constexpr UserText kLoaded{QT_TRANSLATE_NOOP("Quillspan", "Configuration file loaded successfully!")};
inline constexpr UserText kSaveError{QT_TRANSLATE_NOOP("Quillspan", "Error saving configuration file.")};
inline constexpr UserText kSaved{QT_TRANSLATE_NOOP("Quillspan", "Configuration file saved successfully!")};
inline constexpr UserText kNoFileYet{QT_TRANSLATE_NOOP("Quillspan", "Load or save a configuration file first.")};
// Ends in a colon because the result of the comparison is to follow it; %1 names what the meter
// was compared with.
inline constexpr UserText kComparedWith{QT_TRANSLATE_NOOP("Quillspan", "The meter compared with %1:")};
inline constexpr UserText kSameAsFile{QT_TRANSLATE_NOOP("Quillspan", "The meter holds the file's settings.")};
// One and many are separate entries because Tr hands Qt no count, so Qt's own plural forms are not
// used. The caller has to choose by the number: this text for 1, kDiffersInMany for 2 or more,
// while no difference at all has its own sentence in kSameAsFile.
inline constexpr UserText kDiffersInOne{QT_TRANSLATE_NOOP("Quillspan", "The meter differs from the file in 1 field.")};
inline constexpr UserText kDiffersInMany{
    QT_TRANSLATE_NOOP("Quillspan", "The meter differs from the file in %1 fields.")};
// Takes the field, the meter's value and the file's value in that order: "deadband", "2" and "5"
// give "deadband: meter 2, file 5". Swapped values would still read well, so the order has to be
// checked at the call.
inline constexpr UserText kDifference{QT_TRANSLATE_NOOP("Quillspan", "%1: meter %2, file %3")};
inline constexpr UserText kNoDifferences{QT_TRANSLATE_NOOP("Quillspan", "no differences")};
inline constexpr UserText kNotComparedStandard{
    QT_TRANSLATE_NOOP("Quillspan", "not compared: %1 (a standard meter has none)")};
// The reason stands inside the text, not in a place, so each reason for leaving fields out has its
// own entry. "them" refers back to %1, which may therefore name several fields.
inline constexpr UserText kNotComparedClass{
    QT_TRANSLATE_NOOP("Quillspan", "not compared: %1 (the meter reports them only for another input class)")};
inline constexpr UserText kReportTitle{QT_TRANSLATE_NOOP("Quillspan", "Quillspan report")};
inline constexpr UserText kReportPrinted{QT_TRANSLATE_NOOP("Quillspan", "Printed %1")};
inline constexpr UserText kReportMeterHeading{QT_TRANSLATE_NOOP("Quillspan", "Meter")};
// Three arguments: the meter's name, its version and the port. "M1", "2.0" and "/dev/ttyUSB0" give
// "M1 version 2.0 on /dev/ttyUSB0".
inline constexpr UserText kReportMeter{QT_TRANSLATE_NOOP("Quillspan", "%1 version %2 on %3")};
inline constexpr UserText kReportNoMeter{QT_TRANSLATE_NOOP("Quillspan", "No meter detected in this run.")};
inline constexpr UserText kReportSummaryHeading{QT_TRANSLATE_NOOP("Quillspan", "Settings summary")};
inline constexpr UserText kReportChangesHeading{QT_TRANSLATE_NOOP("Quillspan", "Latest changes")};
inline constexpr UserText kReportNoChanges{QT_TRANSLATE_NOOP("Quillspan", "No changes recorded.")};
// A fragment: the comma and the space at its end expect more text behind it, such as kReportPort,
// for "M1 version 2.0, port /dev/ttyUSB0". The space belongs to the lookup key, and a translation
// has to keep one too or the pieces run together.
inline constexpr UserText kReportChangeMeter{QT_TRANSLATE_NOOP("Quillspan", "%1 version %2, ")};
inline constexpr UserText kReportPort{QT_TRANSLATE_NOOP("Quillspan", "port %1")};
inline constexpr UserText kReportOutcome{QT_TRANSLATE_NOOP("Quillspan", "Outcome: %1")};
inline constexpr UserText kReportSent{QT_TRANSLATE_NOOP("Quillspan", "Sent:")};
// Says only that the outcome is unknown. What was about to be sent may or may not have reached the
// meter, so this must not be worded as a failure.
inline constexpr UserText kReportNoResult{QT_TRANSLATE_NOOP(
    "Quillspan", "Ended without a result: the program stopped before the outcome could be recorded.")};
inline constexpr UserText kReportAboutToSend{QT_TRANSLATE_NOOP("Quillspan", "About to send:")};
inline constexpr UserText kReportField{QT_TRANSLATE_NOOP("Quillspan", "field")};
inline constexpr UserText kReportBefore{QT_TRANSLATE_NOOP("Quillspan", "before")};
inline constexpr UserText kReportAfter{QT_TRANSLATE_NOOP("Quillspan", "after")};
// Stands where a value would, so that a setting nobody read is not mistaken for one that was empty
// or zero.
inline constexpr UserText kReportNotRead{QT_TRANSLATE_NOOP("Quillspan", "not read")};
inline constexpr UserText kReportError{QT_TRANSLATE_NOOP("Quillspan", "Error saving report.")};
inline constexpr UserText kReportSaved{QT_TRANSLATE_NOOP("Quillspan", "Report saved to %1")};
// %1 is where the report went, %2 why the history is missing from it. The report itself did get
// saved, which sets this apart from kReportError; the reason comes without a full stop.
inline constexpr UserText kReportSavedNoHistory{
    QT_TRANSLATE_NOOP("Quillspan", "Report saved to %1 without the history: %2.")};

// The write's confirmation.
inline constexpr UserText kPreviewUnknown{
    QT_TRANSLATE_NOOP("Quillspan", "The meter has not been read %1, so what it holds now is not known. To be sent:")};
// This and the next two entries are fragments for %1 of kPreviewUnknown: "The meter has not been
// read since start-up, so what it holds now is not known." They stay in lower case without an end
// mark, and a translation has to fit the middle of that sentence.
inline constexpr UserText kSinceStartUp{QT_TRANSLATE_NOOP("Quillspan", "since start-up")};
inline constexpr UserText kSincePortChanged{QT_TRANSLATE_NOOP("Quillspan", "since the port changed")};
inline constexpr UserText kSinceIncompleteChange{
    QT_TRANSLATE_NOOP("Quillspan", "since a change that did not complete")};
inline constexpr UserText kPreviewChanges{QT_TRANSLATE_NOOP("Quillspan", "Changes:")};
inline constexpr UserText kPreviewUnchanged{QT_TRANSLATE_NOOP("Quillspan", "Unchanged:")};
inline constexpr UserText kPreviewNoChanges{QT_TRANSLATE_NOOP("Quillspan", "no changes")};
// Same shape as kDifference, but the third argument is the value to be sent, not one from a file:
// "deadband", "2" and "5" give "deadband: meter 2, new 5".
inline constexpr UserText kPreviewChanged{QT_TRANSLATE_NOOP("Quillspan", "%1: meter %2, new %3")};
// Nothing but places and punctuation, yet still an entry, so that a language can use another
// separator or order.
inline constexpr UserText kPreviewSame{QT_TRANSLATE_NOOP("Quillspan", "%1: %2")};

// The settings' names and values.
inline constexpr UserText kFieldInputClass{QT_TRANSLATE_NOOP("Quillspan", "input class")};
inline constexpr UserText kFieldUnitsCode{QT_TRANSLATE_NOOP("Quillspan", "units code")};
inline constexpr UserText kFieldDecimalPoint{QT_TRANSLATE_NOOP("Quillspan", "decimal point")};
inline constexpr UserText kFieldAlarmHigh{QT_TRANSLATE_NOOP("Quillspan", "alarm high")};
inline constexpr UserText kFieldAlarmLow{QT_TRANSLATE_NOOP("Quillspan", "alarm low")};
inline constexpr UserText kFieldAlarmLowOn{QT_TRANSLATE_NOOP("Quillspan", "alarm low enabled")};
inline constexpr UserText kFieldAlarmHighOn{QT_TRANSLATE_NOOP("Quillspan", "alarm high enabled")};
inline constexpr UserText kFieldVoltRangeLow{QT_TRANSLATE_NOOP("Quillspan", "voltage range low")};
inline constexpr UserText kFieldVoltRangeHigh{QT_TRANSLATE_NOOP("Quillspan", "voltage range high")};
inline constexpr UserText kFieldCurrRangeLow{QT_TRANSLATE_NOOP("Quillspan", "current range low")};
inline constexpr UserText kFieldCurrRangeHigh{QT_TRANSLATE_NOOP("Quillspan", "current range high")};
inline constexpr UserText kFieldDeadband{QT_TRANSLATE_NOOP("Quillspan", "deadband")};
inline constexpr UserText kFieldTcOffset{QT_TRANSLATE_NOOP("Quillspan", "thermocouple offset")};
inline constexpr UserText kFieldScaleLow{QT_TRANSLATE_NOOP("Quillspan", "scaling low")};
inline constexpr UserText kFieldScaleHigh{QT_TRANSLATE_NOOP("Quillspan", "scaling high")};
inline constexpr UserText kFieldTcType{QT_TRANSLATE_NOOP("Quillspan", "thermocouple type")};
inline constexpr UserText kFieldTalkInterval{QT_TRANSLATE_NOOP("Quillspan", "talk interval")};
// A value word that goes into another text as an argument. It has to be translated before it is
// passed, since filling a text does not look its arguments up.
inline constexpr UserText kOn{QT_TRANSLATE_NOOP("Quillspan", "on")};
inline constexpr UserText kOff{QT_TRANSLATE_NOOP("Quillspan", "off")};
// This and the next three entries show a code that has no name as its number, so the reader still
// sees what was there: code 9 gives "class 9".
inline constexpr UserText kUnknownClass{QT_TRANSLATE_NOOP("Quillspan", "class %1")};
inline constexpr UserText kUnknownUnits{QT_TRANSLATE_NOOP("Quillspan", "units code %1")};
inline constexpr UserText kUnknownDecimals{QT_TRANSLATE_NOOP("Quillspan", "decimal point %1")};
inline constexpr UserText kUnknownTcType{QT_TRANSLATE_NOOP("Quillspan", "type %1")};

// The page's names of the fields, where a message names one.
inline constexpr UserText kPageAlarmHigh{QT_TRANSLATE_NOOP("Quillspan", "Alarm High")};
// Differs from kFieldAlarmLow only in its capitals, yet that makes it another key with a
// translation of its own. The two sets are not interchangeable: these are the names as the page
// shows them, the others are for running text.
inline constexpr UserText kPageAlarmLow{QT_TRANSLATE_NOOP("Quillspan", "Alarm Low")};
inline constexpr UserText kPageVoltRangeLow{QT_TRANSLATE_NOOP("Quillspan", "Voltage Range Low")};
inline constexpr UserText kPageVoltRangeHigh{QT_TRANSLATE_NOOP("Quillspan", "Voltage Range High")};
inline constexpr UserText kPageCurrRangeLow{QT_TRANSLATE_NOOP("Quillspan", "Current Range Low")};
inline constexpr UserText kPageCurrRangeHigh{QT_TRANSLATE_NOOP("Quillspan", "Current Range High")};
inline constexpr UserText kPageDeadband{QT_TRANSLATE_NOOP("Quillspan", "Alarm Deadband")};
inline constexpr UserText kPageTcOffset{QT_TRANSLATE_NOOP("Quillspan", "TC Offset")};
inline constexpr UserText kPageScaleLow{QT_TRANSLATE_NOOP("Quillspan", "Scaling Low")};
inline constexpr UserText kPageScaleHigh{QT_TRANSLATE_NOOP("Quillspan", "Scaling High")};

// The settings summary, its names spelt as the meter's first program did.
inline constexpr UserText kSummaryLine{QT_TRANSLATE_NOOP("Quillspan", "%1 = %2")};
inline constexpr UserText kSummaryInputType{QT_TRANSLATE_NOOP("Quillspan", "Input Type")};
inline constexpr UserText kSummaryUnits{QT_TRANSLATE_NOOP("Quillspan", "Engineering Units")};
inline constexpr UserText kSummaryDecimalPoint{QT_TRANSLATE_NOOP("Quillspan", "Decimal Point")};
// The same English as kPageVoltRangeHigh, and so the same key: both get one translation. The
// current ranges, scaling, deadband and offset names are shared with the page's in the same way.
// Rewording only one of a pair splits it into two keys, and the new one starts without a
// translation.
inline constexpr UserText kSummaryVoltHigh{QT_TRANSLATE_NOOP("Quillspan", "Voltage Range High")};
inline constexpr UserText kSummaryVoltLow{QT_TRANSLATE_NOOP("Quillspan", "Voltage Range Low")};
inline constexpr UserText kSummaryCurrHigh{QT_TRANSLATE_NOOP("Quillspan", "Current Range High")};
inline constexpr UserText kSummaryCurrLow{QT_TRANSLATE_NOOP("Quillspan", "Current Range Low")};
// Spelt differently from kPageAlarmHigh, so unlike the range names it shares no translation with
// the page's name and needs its own.
inline constexpr UserText kSummaryAlarmHigh{QT_TRANSLATE_NOOP("Quillspan", "Alalrm High")};
inline constexpr UserText kSummaryAlarmLow{QT_TRANSLATE_NOOP("Quillspan", "Alalrm Low")};
inline constexpr UserText kSummaryScaleHigh{QT_TRANSLATE_NOOP("Quillspan", "Scaling High")};
inline constexpr UserText kSummaryScaleLow{QT_TRANSLATE_NOOP("Quillspan", "Scaling Low")};
inline constexpr UserText kSummaryDeadband{QT_TRANSLATE_NOOP("Quillspan", "Alarm Deadband")};
inline constexpr UserText kSummaryTcOffset{QT_TRANSLATE_NOOP("Quillspan", "TC Offset")};
inline constexpr UserText kSummaryTcType{QT_TRANSLATE_NOOP("Quillspan", "TC type")};
inline constexpr UserText kSummaryTalkTime{QT_TRANSLATE_NOOP("Quillspan", "Talk Time Interval")};
// The unit is part of the text and follows the number without a space, "10v"; a translation may
// add one. The number should already be formatted for the reader's locale when it is passed.
inline constexpr UserText kSummaryVolts{QT_TRANSLATE_NOOP("Quillspan", "%1v")};
inline constexpr UserText kSummaryMilliamps{QT_TRANSLATE_NOOP("Quillspan", "%1mA")};
// Built from the inside out: %2 is kYes or kNo already translated, and the filled text can in turn
// be the value in kSummaryLine. "150.5" and "yes" give "150.5 - Enabled: yes".
inline constexpr UserText kSummaryAlarm{QT_TRANSLATE_NOOP("Quillspan", "%1 - Enabled: %2")};
inline constexpr UserText kYes{QT_TRANSLATE_NOOP("Quillspan", "yes")};
inline constexpr UserText kNo{QT_TRANSLATE_NOOP("Quillspan", "no")};
inline constexpr UserText kSummaryDegrees{QT_TRANSLATE_NOOP("Quillspan", "%1 degrees")};
inline constexpr UserText kSummaryType{QT_TRANSLATE_NOOP("Quillspan", "%1 type")};
inline constexpr UserText kSummarySeconds{QT_TRANSLATE_NOOP("Quillspan", "%1 seconds")};

// The port and the device server.
inline constexpr UserText kPortServerAt{QT_TRANSLATE_NOOP("Quillspan", "The device server at %1")};
// The form without an address. Either this or the filled kPortServerAt can be the subject in %1 of
// the network messages below, as in "The device server closed the connection." Both start with a
// capital because %1 opens those sentences.
inline constexpr UserText kPortServer{QT_TRANSLATE_NOOP("Quillspan", "The device server")};
inline constexpr UserText kPortBadAddressAt{QT_TRANSLATE_NOOP(
    "Quillspan", "The address %1 is not one this program can use: write rfc2217://HOST:PORT or socket://HOST:PORT.")};
// The twin of kPortBadAddressAt for when there is no address to quote. The advice is spelt out in
// both, so a change to the accepted forms has to be made twice.
inline constexpr UserText kPortBadAddressText{QT_TRANSLATE_NOOP(
    "Quillspan", "The address is not one this program can use: write rfc2217://HOST:PORT or socket://HOST:PORT.")};
inline constexpr UserText kPortNetRefusedText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 refused the connection: is it running, and is this its port?")};
inline constexpr UserText kPortNetNoRouteText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 cannot be reached: no route to its host.")};
inline constexpr UserText kPortNetHostNotFoundText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 cannot be reached: its host name is not known.")};
// The 5 s are written into the text, not filled in. Whoever changes the connection's time limit
// has to change this entry as well, and with it the key for its translations.
inline constexpr UserText kPortNetConnectTimeoutText{QT_TRANSLATE_NOOP("Quillspan", "%1 did not answer within 5 s.")};
inline constexpr UserText kPortNetClosedText{QT_TRANSLATE_NOOP("Quillspan", "%1 closed the connection.")};
// Differs from kPortNetClosedText in the moment: a server that hangs up straight after accepting
// often has its port taken, hence the cautious "may be".
inline constexpr UserText kPortNetTurnedAwayText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 closed the connection at once: another client may be using its port.")};
// RFC 2217 carries the baud rate and the other line settings as a Telnet option. A server without
// it cannot be told them, so the way out offered is a raw socket, where the server's own settings
// apply.
inline constexpr UserText kPortNoComPortOptionText{QT_TRANSLATE_NOOP(
    "Quillspan",
    "%1 does not offer RFC 2217 port control; if it passes the data as it is, name the port socket://HOST:PORT.")};
// The frame format is fixed in the wording while the baud rate is only mentioned, so the text
// holds for every rate but not for another number of data bits, parity or stop bits.
inline constexpr UserText kPortNetSettingsText{QT_TRANSLATE_NOOP(
    "Quillspan", "%1 did not take the line settings (the baud rate, 8 data bits, no parity, 1 stop bit).")};
inline constexpr UserText kPortLineOverrunText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 reports an overrun on its serial line.")};
inline constexpr UserText kPortLineParityText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 reports a parity error on its serial line.")};
inline constexpr UserText kPortLineFramingText{
    QT_TRANSLATE_NOOP("Quillspan", "%1 reports a framing error on its serial line.")};
inline constexpr UserText kPortLineBreakText{QT_TRANSLATE_NOOP("Quillspan", "%1 reports a break on its serial line.")};
inline constexpr UserText kPortNetErrorText{QT_TRANSLATE_NOOP("Quillspan", "%1: network error on the connection.")};
// Success has a text too, so a lookup from result to message need not treat it as a special case.
inline constexpr UserText kPortOkText{QT_TRANSLATE_NOOP("Quillspan", "No error.")};
inline constexpr UserText kPortUnknownErrorText{QT_TRANSLATE_NOOP("Quillspan", "Unknown serial port error.")};
inline constexpr UserText kPortNoDeviceText{QT_TRANSLATE_NOOP(
    "Quillspan", "The serial port does not exist: no device stands for this port number, or it was unplugged.")};
inline constexpr UserText kPortNotOpenText{QT_TRANSLATE_NOOP("Quillspan", "The serial port is not open.")};
inline constexpr UserText kPortIoErrorText{QT_TRANSLATE_NOOP("Quillspan", "Input/output error on the serial port.")};
inline constexpr UserText kPortCannotOpenText{QT_TRANSLATE_NOOP("Quillspan", "The serial port cannot be opened.")};
inline constexpr UserText kPortBadBaudRateText{
    QT_TRANSLATE_NOOP("Quillspan", "The serial port does not support this baud rate.")};
// Two adjacent literals make one string, for the compiler and for lupdate; without the space after
// "sudo" the command would run together. Group membership is read at login, which is why the text
// asks for a new one. "$USER" is left for the shell to expand and is no place to fill.
inline constexpr UserText kPortAccessDeniedText{
    QT_TRANSLATE_NOOP("Quillspan", "Permission denied on the serial port. Add your user to the 'dialout' group (sudo "
                                   "usermod -aG dialout $USER), then log out and in again.")};
inline constexpr UserText kPortBusyText{
    QT_TRANSLATE_NOOP("Quillspan", "The serial port is in use by another program.")};
inline constexpr UserText kPortHungUpText{
    QT_TRANSLATE_NOOP("Quillspan", "The serial port was disconnected while in use.")};
inline constexpr UserText kPortWriteTimeoutText{
    QT_TRANSLATE_NOOP("Quillspan", "Timeout while writing to the serial port.")};
// Concerns the meter's answer, while kPortWriteTimeoutText concerns bytes that could not be sent.
// The two point to different causes, so they should not be merged.
inline constexpr UserText kPortTimeoutText{
    QT_TRANSLATE_NOOP("Quillspan", "Timeout: the meter did not answer in time.")};
inline constexpr UserText kPortNoFrameText{
    QT_TRANSLATE_NOOP("Quillspan", "No frame start or end received from the meter.")};
// Keeps the number of an error that has no sentence of its own, so that it can still be looked up;
// kPortUnknownErrorText is the form without a number.
inline constexpr UserText kPortOtherErrorText{QT_TRANSLATE_NOOP("Quillspan", "Serial port error %1.")};
// The quoted command is meant to be typed, so a translation must leave it as it is, and renaming
// the tool or its subcommand means changing this text.
inline constexpr UserText kPortDoctorHint{
    QT_TRANSLATE_NOOP("Quillspan", "'quillspan-cli doctor' tells what stands in the way and how to clear it.")};
inline constexpr UserText kPortNotSerialAt{
    QT_TRANSLATE_NOOP("Quillspan", "%1 is not a serial device: name the meter's port, e.g. /dev/ttyUSB0.")};
inline constexpr UserText kPortNotSerialText{
    QT_TRANSLATE_NOOP("Quillspan", "The port is not a serial device: name the meter's port, e.g. /dev/ttyUSB0.")};
// A raw socket hands over every byte, so a Telnet server's negotiation would be mixed into the
// meter's reply. The text names both cures: change the scheme in the port's name, or change the
// mode on the server.
inline constexpr UserText kPortTelnetOnSocketText{QT_TRANSLATE_NOOP(
    "Quillspan",
    "%1 speaks Telnet, so the meter's reply did not come through: name the port rfc2217://HOST:PORT, or set "
    "the server's port to raw TCP.")};

// Start-up, program settings and the traffic log.
inline constexpr UserText kNoProgramSettings{
    QT_TRANSLATE_NOOP("Quillspan", "Some program information could not be retrieved. Defaults will be used.")};
// %1 is the cause without a full stop, as the text puts one right after it: "Disk full" gives
// "Disk full. Some program information could not be saved."
inline constexpr UserText kProgramSettingsNotSaved{
    QT_TRANSLATE_NOOP("Quillspan", "%1. Some program information could not be saved.")};
inline constexpr UserText kNoWindowDefinition{
    QT_TRANSLATE_NOOP("Quillspan", "The window definition %1 could not be loaded. Reinstall Quillspan.")};
inline constexpr UserText kTrafficLogNotWritten{QT_TRANSLATE_NOOP("Quillspan", "The traffic log is not written: %1.")};
inline constexpr UserText kNoSoundOutput{QT_TRANSLATE_NOOP(
    "Quillspan", "No sound output was found (no sound card or sound server): the intro plays without its sound.")};
// The escape stands for the trade mark sign and keeps the source plain ASCII. It has to be
// compiled to UTF-8, as the lookup and English() both read the text that way. The double spaces
// are part of the key.
inline constexpr UserText kBanner{
    QT_TRANSLATE_NOOP("Quillspan", "Quillspan\u2122  Version %1  -  Velmar: process meters set up right, every time")};

// The command line's words beside the window's.
inline constexpr UserText kCliNotAcknowledged{
    QT_TRANSLATE_NOOP("Quillspan", "Configuration incomplete or failed! Not acknowledged: %1")};
// %1 is a full sentence with its own end mark, as in kNotRecorded; %2 names what went unanswered.
inline constexpr UserText kCliNoReplyTo{QT_TRANSLATE_NOOP("Quillspan", "%1 No reply to %2.")};
inline constexpr UserText kCliSavedTo{QT_TRANSLATE_NOOP("Quillspan", "saved %1")};
// The read succeeded and only the saving failed, so the text says both. %1 is the file, %2 the
// reason.
inline constexpr UserText kCliNotSaved{
    QT_TRANSLATE_NOOP("Quillspan", "the meter was read, but its settings could not be saved to %1: %2")};
inline constexpr UserText kCliWriting{QT_TRANSLATE_NOOP("Quillspan", "writing %1 settings")};
// Both counts are needed to tell how far a write got: "4" and "17" give "interrupted: 4 of 17
// settings written, nothing more sent", a meter left with old and new settings mixed.
inline constexpr UserText kCliInterrupted{
    QT_TRANSLATE_NOOP("Quillspan", "interrupted: %1 of %2 settings written, nothing more sent")};
// Takes one of the fragments below as %1: "interrupted before writing: nothing was written". Each
// of them says when the stop came, and most also what had or had not been sent, so the wrong
// fragment would mislead about the meter's state.
inline constexpr UserText kCliInterruptedWhere{QT_TRANSLATE_NOOP("Quillspan", "interrupted %1")};
inline constexpr UserText kCliBeforeStart{
    QT_TRANSLATE_NOOP("Quillspan", "before this meter was started: nothing was sent")};
inline constexpr UserText kCliBeforeWrite{QT_TRANSLATE_NOOP("Quillspan", "before writing: nothing was written")};
inline constexpr UserText kCliBeforeRead{QT_TRANSLATE_NOOP("Quillspan", "before the settings were read")};
inline constexpr UserText kCliBeforeTalk{
    QT_TRANSLATE_NOOP("Quillspan", "after detection: the talk interval was not sent")};
inline constexpr UserText kCliBeforeReset{QT_TRANSLATE_NOOP("Quillspan", "after detection: the reset was not sent")};
// Unlike the fragments above, this one stands for a meter that was sent everything. Its settings
// may well have changed; only the proof is lacking.
inline constexpr UserText kCliBeforeReadBack{
    QT_TRANSLATE_NOOP("Quillspan", "before the read-back: every setting was sent, none was read back")};
inline constexpr UserText kCliOpening{QT_TRANSLATE_NOOP("Quillspan", "opening at %1 baud")};
inline constexpr UserText kCliDetecting{QT_TRANSLATE_NOOP("Quillspan", "detecting")};
inline constexpr UserText kCliReading{QT_TRANSLATE_NOOP("Quillspan", "reading the settings")};
inline constexpr UserText kCliSettingTalk{QT_TRANSLATE_NOOP("Quillspan", "setting the talk interval")};
inline constexpr UserText kCliResetting{QT_TRANSLATE_NOOP("Quillspan", "restoring the factory defaults")};
inline constexpr UserText kCliReadingBack{QT_TRANSLATE_NOOP("Quillspan", "reading back")};
inline constexpr UserText kCliNotInHistory{QT_TRANSLATE_NOOP("Quillspan", "not recorded in the history: %1")};
inline constexpr UserText kCliWritten{QT_TRANSLATE_NOOP("Quillspan", "written: %1")};
// The middle case between kCliWritten and kCliNotWritten: the setting went out, but whether the
// meter took it is unknown. It must not be counted as either of the others.
inline constexpr UserText kCliUnconfirmed{QT_TRANSLATE_NOOP("Quillspan", "sent, not confirmed: %1")};
inline constexpr UserText kCliNotWritten{QT_TRANSLATE_NOOP("Quillspan", "not written: %1")};
// Takes the meter's name and version, in that order: "M1" and "2.0" give "Found M1 version 2.0".
inline constexpr UserText kFound{QT_TRANSLATE_NOOP("Quillspan", "Found %1 version %2")};

} // namespace texts
