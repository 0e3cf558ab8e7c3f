// SPDX-License-Identifier: MIT
// The window's definition: the file that holds its panels, and the names
// its panels and controls go by there.  The window builds its control ids
// from the list (shell/window/ControlNames.h); the command line reads the
// labels of the Input page's choices from the same file under the same
// names, so neither spells them out on its own.
#pragma once

namespace shell {

// The window definition file, found as a resource file.
inline constexpr const char *kWindowFile = "quillspan.ui";

} // namespace shell

// Every panel and control, in order.  The kind is one of
// shell::window::ControlKind's.
// X(name, panel the control lives on, kind)
#define QUILLSPAN_CONTROLS(X)                      \
    X(MAIN_PANEL, MAIN_PANEL, Panel)               \
    X(MAIN_STATUS, MAIN_PANEL, Label)              \
    X(MAIN_DONE, MAIN_PANEL, Button)               \
    X(MAIN_TAB, MAIN_PANEL, Tab)                   \
    X(CAL_PAGE, MAIN_PANEL, Page)                  \
    X(INPUT_PAGE, MAIN_PANEL, Page)                \
    X(CONFIG_PAGE, MAIN_PANEL, Page)               \
    X(PORT_PAGE, MAIN_PANEL, Page)                 \
    X(HELP_PAGE, MAIN_PANEL, Page)                 \
    /* calibration page */                         \
    X(CAL_TC_POINTS, CAL_PAGE, Tree)               \
    X(CAL_CURR_POINTS, CAL_PAGE, Tree)             \
    X(CAL_VOLT_POINTS, CAL_PAGE, Tree)             \
    X(CAL_TC_CALIBRATE, CAL_PAGE, Button)          \
    X(CAL_CURR_CALIBRATE, CAL_PAGE, Button)        \
    X(CAL_VOLT_CALIBRATE, CAL_PAGE, Button)        \
    X(CAL_CJ_CALIBRATE, CAL_PAGE, Button)          \
    X(CAL_CJ_TEMP_CALIBRATE, CAL_PAGE, Button)     \
    X(CAL_CJ_TEMP, CAL_PAGE, FloatNumeric)         \
    X(CAL_TCD_VALUE, CAL_PAGE, FloatNumeric)       \
    X(CAL_TCJ_VALUE, CAL_PAGE, FloatNumeric)       \
    /* calibration record */                       \
    X(CAL_RECORD_AREA, CAL_PAGE, Group)            \
    X(CAL_RECORD_REGISTER, CAL_PAGE, TextBox)      \
    X(CAL_RECORD_START, CAL_PAGE, Button)          \
    X(CAL_RECORD_STATE, CAL_PAGE, Label)           \
    X(CAL_RECORD_POINT, CAL_PAGE, Ring)            \
    X(CAL_RECORD_POINT_REF, CAL_PAGE, String)      \
    X(CAL_RECORD_NOMINAL, CAL_PAGE, String)        \
    X(CAL_RECORD_APPLIED, CAL_PAGE, String)        \
    X(CAL_RECORD_AS_FOUND, CAL_PAGE, String)       \
    X(CAL_RECORD_AS_LEFT, CAL_PAGE, String)        \
    X(CAL_RECORD_ENTER, CAL_PAGE, Button)          \
    X(CAL_RECORD_VERDICTS, CAL_PAGE, TextBox)      \
    X(CAL_RECORD_REMARKS, CAL_PAGE, String)        \
    X(CAL_RECORD_FINISH, CAL_PAGE, Button)         \
    /* input page */                               \
    X(INPUT_CLASS_RING, INPUT_PAGE, Ring)          \
    X(INPUT_TC_TYPE, INPUT_PAGE, Ring)             \
    X(INPUT_DECIMAL_RING, INPUT_PAGE, Ring)        \
    X(INPUT_TC_UNITS_TREE, INPUT_PAGE, Tree)       \
    X(INPUT_UNITS_TREE, INPUT_PAGE, Tree)          \
    X(INPUT_VRANGE_TREE, INPUT_PAGE, Tree)         \
    X(INPUT_IRANGE_TREE, INPUT_PAGE, Tree)         \
    X(INPUT_VRANGE_HIGH, INPUT_PAGE, FloatNumeric) \
    X(INPUT_VRANGE_LOW, INPUT_PAGE, FloatNumeric)  \
    X(INPUT_IRANGE_HIGH, INPUT_PAGE, FloatNumeric) \
    X(INPUT_IRANGE_LOW, INPUT_PAGE, FloatNumeric)  \
    X(INPUT_SCALE_HIGH, INPUT_PAGE, FloatNumeric)  \
    X(INPUT_SCALE_LOW, INPUT_PAGE, FloatNumeric)   \
    X(INPUT_ALARM_HIGH, INPUT_PAGE, FloatNumeric)  \
    X(INPUT_ALARM_LOW, INPUT_PAGE, FloatNumeric)   \
    X(INPUT_HIGH_ALARM_ON, INPUT_PAGE, CheckBox)   \
    X(INPUT_LOW_ALARM_ON, INPUT_PAGE, CheckBox)    \
    X(INPUT_DEADBAND, INPUT_PAGE, FloatNumeric)    \
    X(INPUT_TC_OFFSET, INPUT_PAGE, IntNumeric)     \
    X(INPUT_TC_EXTRA, INPUT_PAGE, Label)           \
    X(INPUT_GET, INPUT_PAGE, Button)               \
    X(INPUT_SET, INPUT_PAGE, Button)               \
    X(INPUT_DEFAULTS, INPUT_PAGE, Button)          \
    X(INPUT_NOT_READ, INPUT_PAGE, Label)           \
    /* configuration page */                       \
    X(CONFIG_SUMMARY, CONFIG_PAGE, TextBox)        \
    X(CONFIG_FILE_NAME, CONFIG_PAGE, String)       \
    X(CONFIG_LOAD, CONFIG_PAGE, Button)            \
    X(CONFIG_SAVE, CONFIG_PAGE, Button)            \
    X(CONFIG_COMPARE, CONFIG_PAGE, Button)         \
    X(CONFIG_REPORT, CONFIG_PAGE, Button)          \
    /* port page */                                \
    X(PORT_COM, PORT_PAGE, Ring)                   \
    X(PORT_ADDRESS, PORT_PAGE, String)             \
    X(PORT_BAUD, PORT_PAGE, Ring)                  \
    X(PORT_NO_SOUND, PORT_PAGE, CheckBox)          \
    X(PORT_LOG, PORT_PAGE, CheckBox)               \
    X(PORT_TALK_INTERVAL, PORT_PAGE, IntNumeric)   \
    X(PORT_TALK_SET, PORT_PAGE, Button)            \
    X(PORT_CAL_ENABLE, PORT_PAGE, CheckBox)        \
    X(PORT_TRAFFIC, PORT_PAGE, Button)             \
    /* help page */                                \
    X(HELP_TEXT, HELP_PAGE, HelpText)              \
    /* calibration record dialog */                \
    X(CALREC_PANEL, CALREC_PANEL, Panel)           \
    X(CALREC_REFERENCES, CALREC_PANEL, String)     \
    X(CALREC_RULE, CALREC_PANEL, Ring)             \
    X(CALREC_TOLERANCE, CALREC_PANEL, String)      \
    X(CALREC_SPAN, CALREC_PANEL, String)           \
    X(CALREC_RESOLUTION, CALREC_PANEL, String)     \
    X(CALREC_UNITS, CALREC_PANEL, String)          \
    X(CALREC_CERTIFICATE, CALREC_PANEL, String)    \
    X(CALREC_TAG, CALREC_PANEL, String)            \
    X(CALREC_SERIAL, CALREC_PANEL, String)         \
    X(CALREC_SITE, CALREC_PANEL, String)           \
    X(CALREC_LOCATION, CALREC_PANEL, String)       \
    X(CALREC_AMBIENT, CALREC_PANEL, String)        \
    X(CALREC_HUMIDITY, CALREC_PANEL, String)       \
    X(CALREC_TECHNICIAN, CALREC_PANEL, String)     \
    X(CALREC_APPROVER, CALREC_PANEL, String)       \
    X(CALREC_MESSAGE, CALREC_PANEL, Label)         \
    X(CALREC_OK, CALREC_PANEL, Button)             \
    X(CALREC_CANCEL, CALREC_PANEL, Button)         \
    /* password dialog */                          \
    X(PASSWORD_PANEL, PASSWORD_PANEL, Panel)       \
    X(PASSWORD_TEXT, PASSWORD_PANEL, String)       \
    X(PASSWORD_OK, PASSWORD_PANEL, Button)         \
    X(PASSWORD_CANCEL, PASSWORD_PANEL, Button)     \
    /* traffic view */                             \
    X(TRAFFIC_PANEL, TRAFFIC_PANEL, Panel)         \
    X(TRAFFIC_TEXT, TRAFFIC_PANEL, TextBox)        \
    X(TRAFFIC_CLEAR, TRAFFIC_PANEL, Button)        \
    X(TRAFFIC_CLOSE, TRAFFIC_PANEL, Button)        \
    /* intro (animation.ui) */                     \
    X(INTRO_PANEL, INTRO_PANEL, Panel)             \
    X(INTRO_ANIMATION, INTRO_PANEL, PictureRing)   \
    X(INTRO_TIMER, INTRO_PANEL, Timer)

namespace shell::control_name {

// Each name as a text: shell::control_name::INPUT_CLASS_RING is
// "INPUT_CLASS_RING", the widget's objectName in the window definition.
#define QUILLSPAN_CONTROL_NAME(name, panel, kind) inline constexpr const char *name = #name;
QUILLSPAN_CONTROLS(QUILLSPAN_CONTROL_NAME)
#undef QUILLSPAN_CONTROL_NAME

} // namespace shell::control_name
