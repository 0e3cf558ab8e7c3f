// SPDX-License-Identifier: MIT
#include "ControlWords.h"

#include "shell/runtime/Runtime.h"

#include <QtGlobal>

using namespace shell::runtime;

namespace shell::window {

namespace {

// Holds the spoken words of the window's controls as constant data and hands them to the run-time
// layer in one call. Each row is keyed by the control's name as a string, not by its enum value,
// so the compiler does not notice a misspelt or renamed control; keep the string spelled as in the
// control list. WORDS passes a literal through unchanged and ties it to the translation context
// "ControlWords". The table therefore holds the English source text, and RegisterWindowWords sends
// the context name along with it.
#define WORDS(text) QT_TRANSLATE_NOOP("ControlWords", text)

// One row per control: a name only where the control has no text or label
// of its own, and what it is for.
const ControlWords kWords[] = {
    {"MAIN_PANEL", nullptr, WORDS("Sets up and calibrates a QX-2700 process meter")},
    {"MAIN_STATUS", nullptr, WORDS("What the program did last")},
    {"MAIN_DONE", nullptr, WORDS("Saves the program settings and quits")},
    {"MAIN_TAB", WORDS("Pages"), WORDS("The program's pages")},
    {"CAL_PAGE", WORDS("Calibration"), WORDS("Calibrates the meter's input points and cold junction")},
    {"INPUT_PAGE", WORDS("Input"), WORDS("The meter's input settings")},
    {"CONFIG_PAGE", WORDS("Configuration"), WORDS("Settings summary and configuration files")},
    {"PORT_PAGE", WORDS("Port"), WORDS("Serial port and program options")},
    {"HELP_PAGE", WORDS("Help"), WORDS("How to use the program")},
    {"CAL_TC_POINTS", WORDS("Thermocouple calibration points"),
     WORDS("Pick the thermocouple point; the last one calibrated is shown in dark red")},
    {"CAL_CURR_POINTS", WORDS("Current calibration points"),
     WORDS("Pick the current point; the last one calibrated is shown in dark red")},
    {"CAL_VOLT_POINTS", WORDS("Voltage calibration points"),
     WORDS("Pick the voltage point; the last one calibrated is shown in dark red")},
    {"CAL_TC_CALIBRATE", WORDS("Calibrate thermocouple point"),
     WORDS("Calibrates the chosen thermocouple point with its signal applied")},
    {"CAL_CURR_CALIBRATE", WORDS("Calibrate current point"),
     WORDS("Calibrates the chosen current point with its signal applied")},
    {"CAL_VOLT_CALIBRATE", WORDS("Calibrate voltage point"),
     WORDS("Calibrates the chosen voltage point with its signal applied")},
    {"CAL_CJ_CALIBRATE", nullptr, WORDS("Calibrates the cold junction by the meter's own reading")},
    {"CAL_CJ_TEMP_CALIBRATE", nullptr, WORDS("Calibrates the cold junction at the reference temperature")},
    {"CAL_CJ_TEMP", nullptr, WORDS("The reference temperature in degrees Celsius")},
    {"CAL_TCD_VALUE", nullptr, WORDS("The meter's TCD value after a cold junction calibration")},
    {"CAL_TCJ_VALUE", nullptr, WORDS("The meter's TCJ value after a cold junction calibration")},
    // calibration record
    {"CAL_RECORD_AREA", WORDS("Calibration record"), WORDS("The open record's references, readings and verdicts")},
    {"CAL_RECORD_REGISTER", WORDS("Reference standards"),
     WORDS("The reference standards of the register, with their due dates")},
    {"CAL_RECORD_START", nullptr, WORDS("Starts a calibration record: references, decision rule and meter")},
    {"CAL_RECORD_STATE", nullptr, WORDS("The calibration record open now")},
    {"CAL_RECORD_POINT", nullptr, WORDS("The point whose readings are typed")},
    {"CAL_RECORD_POINT_REF", nullptr, WORDS("The ID of the reference standard applied at this point")},
    {"CAL_RECORD_NOMINAL", nullptr, WORDS("The input this point stands for")},
    {"CAL_RECORD_APPLIED", nullptr, WORDS("The value the reference standard applies")},
    {"CAL_RECORD_AS_FOUND", nullptr, WORDS("The meter's reading before calibrating, from its display")},
    {"CAL_RECORD_AS_LEFT", nullptr, WORDS("The meter's reading after calibrating, from its display")},
    {"CAL_RECORD_ENTER", nullptr, WORDS("Keeps the point's readings in the record")},
    {"CAL_RECORD_VERDICTS", WORDS("Verdicts"), WORDS("Each point's errors and verdict, and the overall verdict")},
    {"CAL_RECORD_REMARKS", nullptr, WORDS("Remarks for the certificate")},
    {"CAL_RECORD_FINISH", nullptr, WORDS("Closes the record and saves its certificate as a PDF")},
    {"CALREC_PANEL", nullptr, WORDS("Starts a calibration record")},
    {"CALREC_REFERENCES", nullptr, WORDS("The IDs of the reference standards used, from the register")},
    {"CALREC_RULE", nullptr, WORDS("How a point's verdict is decided")},
    {"CALREC_TOLERANCE", nullptr, WORDS("Three numbers: percent of span, percent of reading, display units")},
    {"CALREC_SPAN", nullptr, WORDS("The span of the input's range, in the units of the values")},
    {"CALREC_RESOLUTION", nullptr, WORDS("One step of the meter's display")},
    {"CALREC_UNITS", nullptr, WORDS("The units of the readings, such as mV, mA or °C")},
    {"CALREC_CERTIFICATE", nullptr, WORDS("The record's certificate number; each number names one record")},
    {"CALREC_TAG", nullptr, WORDS("The meter's tag in the plant")},
    {"CALREC_SERIAL", nullptr, WORDS("The meter's serial number")},
    {"CALREC_SITE", nullptr, WORDS("The site of the meter")},
    {"CALREC_LOCATION", nullptr, WORDS("Where the meter is installed")},
    {"CALREC_AMBIENT", nullptr, WORDS("The ambient temperature in degrees Celsius")},
    {"CALREC_HUMIDITY", nullptr, WORDS("The relative humidity in percent")},
    {"CALREC_TECHNICIAN", nullptr, WORDS("Who calibrates")},
    {"CALREC_APPROVER", nullptr, WORDS("Who approves the certificate")},
    {"CALREC_MESSAGE", WORDS("Message"), WORDS("Why the record could not be started")},
    {"CALREC_OK", nullptr, WORDS("Starts the record")},
    {"CALREC_CANCEL", nullptr, WORDS("Closes the dialog without a record")},
    {"INPUT_CLASS_RING", nullptr, WORDS("Thermocouple, DC voltage or DC current input; a change goes to the meter")},
    {"INPUT_TC_TYPE", nullptr, WORDS("The thermocouple type; a change goes to the meter")},
    {"INPUT_DECIMAL_RING", nullptr, WORDS("Decimal places the meter shows")},
    {"INPUT_TC_UNITS_TREE", WORDS("Thermocouple engineering units"),
     WORDS("Units for thermocouple input; the unit in use is ticked on dark red")},
    {"INPUT_UNITS_TREE", nullptr, WORDS("Units for voltage and current input; the unit in use is ticked on dark red")},
    {"INPUT_VRANGE_TREE", nullptr, WORDS("Preset voltage input ranges")},
    {"INPUT_IRANGE_TREE", nullptr, WORDS("Preset current input ranges")},
    {"INPUT_VRANGE_HIGH", nullptr, WORDS("Top of the voltage input range in volts")},
    {"INPUT_VRANGE_LOW", nullptr, WORDS("Bottom of the voltage input range in volts")},
    {"INPUT_IRANGE_HIGH", nullptr, WORDS("Top of the current input range in milliamperes")},
    {"INPUT_IRANGE_LOW", nullptr, WORDS("Bottom of the current input range in milliamperes")},
    {"INPUT_SCALE_HIGH", nullptr, WORDS("Reading shown at the top of the input range")},
    {"INPUT_SCALE_LOW", nullptr, WORDS("Reading shown at the bottom of the input range")},
    {"INPUT_ALARM_HIGH", nullptr, WORDS("High alarm set point")},
    {"INPUT_ALARM_LOW", nullptr, WORDS("Low alarm set point")},
    {"INPUT_HIGH_ALARM_ON", nullptr, WORDS("Switches the high alarm on")},
    {"INPUT_LOW_ALARM_ON", nullptr, WORDS("Switches the low alarm on")},
    {"INPUT_DEADBAND", nullptr, WORDS("Alarm deadband, panel-mount meters only")},
    {"INPUT_TC_OFFSET", nullptr, WORDS("Thermocouple offset in whole degrees, panel-mount meters only")},
    {"INPUT_TC_EXTRA", nullptr, WORDS("Which thermocouple settings need a panel-mount meter")},
    {"INPUT_GET", nullptr, WORDS("Reads every setting from the meter")},
    {"INPUT_SET", nullptr, WORDS("Writes these settings to the meter, after a confirmation")},
    {"INPUT_DEFAULTS", nullptr, WORDS("Restores the meter's factory settings, after a confirmation")},
    {"INPUT_NOT_READ", nullptr, WORDS("Says that the page does not show the meter's own settings yet")},
    {"CONFIG_SUMMARY", nullptr, WORDS("The settings in words, as a file stores them")},
    {"CONFIG_FILE_NAME", nullptr, WORDS("The configuration file loaded or saved last")},
    {"CONFIG_LOAD", nullptr, WORDS("Loads settings from a configuration file")},
    {"CONFIG_SAVE", nullptr, WORDS("Saves the settings shown to a configuration file")},
    {"CONFIG_COMPARE", nullptr, WORDS("Compares the settings shown with the meter's")},
    {"CONFIG_REPORT", nullptr, WORDS("Prints the settings to a PDF report")},
    {"PORT_COM", nullptr, WORDS("The serial port the meter is on")},
    {"PORT_ADDRESS", nullptr, WORDS("A device server's address, instead of a serial port")},
    {"PORT_BAUD", nullptr, WORDS("The line's speed")},
    {"PORT_NO_SOUND", nullptr, WORDS("Plays the intro without sound")},
    {"PORT_LOG", nullptr, WORDS("Keeps a log of the traffic with the meter")},
    {"PORT_TALK_INTERVAL", nullptr, WORDS("Seconds between the meter's own reports")},
    {"PORT_TALK_SET", nullptr, WORDS("Sends the talk interval to the meter")},
    {"PORT_CAL_ENABLE", nullptr, WORDS("Opens the calibration page after the calibration password")},
    {"PORT_TRAFFIC", nullptr, WORDS("Opens a window that shows the traffic with the meter as it happens")},
    {"HELP_TEXT", WORDS("Help"), WORDS("How to use the program")},
    {"PASSWORD_PANEL", nullptr, WORDS("Asks for the calibration password")},
    {"PASSWORD_TEXT", nullptr, WORDS("The calibration password, at most six characters")},
    {"PASSWORD_OK", nullptr, WORDS("Opens the calibration page if the password is right")},
    {"PASSWORD_CANCEL", nullptr, WORDS("Leaves the calibration page locked")},
    {"PASSWORD_MESSAGE", nullptr, WORDS("Whether the password was taken")},
    {"TRAFFIC_PANEL", nullptr, WORDS("The traffic with the meter as it happens")},
    {"TRAFFIC_TEXT", nullptr, WORDS("Each command sent and each reply or error, with its time; select to copy")},
    {"TRAFFIC_CLEAR", nullptr, WORDS("Empties the traffic shown")},
    {"TRAFFIC_CLOSE", nullptr, WORDS("Closes the traffic window")},
    {"INTRO_PANEL", nullptr, WORDS("The program's start")},
    {"INTRO_ANIMATION", WORDS("Quillspan"), WORDS("The intro animation")},
    {"INTRO_TIMER", nullptr, WORDS("The intro's clock")},
    {"BANNER_TEXT", nullptr, WORDS("The program's banner")},
};

} // namespace

// Uses WORDS, so it has to stand above the #undef, and it sits outside the unnamed namespace
// because the header offers it to other files. A const pointer at namespace scope is private to
// its file unless an earlier declaration says extern; the one in ControlWords.h does, so without
// that include other files could not link to it. The pointer holds the English source, not a
// translation: a lookup needs the context "ControlWords" and exactly this text as its key, so
// rewording it here cuts it off from a translation made for the old wording.
const char *const kWrongPasswordText = WORDS("Wrong password. Type it again.");

#undef WORDS

// Passes the table by pointer together with its row count. The rows and their literals have static
// storage, so the pointer stays good for the whole run, whether or not the receiver copies them.
// Call it before the first panel is loaded, since words registered later do not reach a panel that
// is already up. Nothing is compared with the control list here, so a control left out of the
// table goes unreported by this function.
void RegisterWindowWords()
{
    // The context string has to equal the one inside WORDS, because a Qt translation is found only
    // under the context it was marked with; change both or neither. The count is the table's size
    // in bytes divided by the size of one row, so an added row is counted without a constant to
    // update: 3 rows of 24 bytes would give 72 / 24 = 3. This holds only while kWords is an array
    // here; for a pointer the same division gives a wrong number. The cast makes the step from
    // size_t to int explicit.
    shell::runtime::RegisterControlWords("ControlWords", kWords, static_cast<int>(sizeof kWords / sizeof kWords[0]));
}

} // namespace shell::window
