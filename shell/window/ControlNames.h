// SPDX-License-Identifier: MIT
// The one list of the window's panels and controls.
//
// Every name here is the objectName of a widget in ui/quillspan.ui, or in
// ui/animation.ui for the intro (the .ui file also carries it as the
// widget's accessible description).  Code names controls only through the
// enum below; test_window proves that the files hold every entry with the
// expected widget kind.
#pragma once

#include "shell/WindowDefinition.h"

namespace shell::window {

// What kind of widget stands for a control; fixes the Qt class in the .ui.
enum class ControlKind {
    Panel,        // QWidget: a top-level panel of the .ui file
    Page,         // QWidget: a page of MAIN_TAB (a panel with its own handle)
    Tab,          // QTabWidget
    Button,       // QPushButton: commit on click
    Ring,         // QComboBox: items carry integer values (property itemValues)
    Tree,         // QTreeWidget: column 0 label, column 1 tag text (hidden)
    FloatNumeric, // QDoubleSpinBox: single-precision value
    IntNumeric,   // QSpinBox: integer value
    CheckBox,     // QCheckBox: integer 0 or 1
    TextBox,      // QPlainTextEdit: lines of text
    HelpText,     // QTextBrowser: read-only rich text
    String,       // QLineEdit
    Label,        // QLabel: a text message
    PictureRing,  // QStackedWidget: one picture (QLabel) per item
    Timer,        // QWidget never shown: ticks every "timerInterval" seconds
    Group,        // QWidget: controls shown or hidden together
};

// The list itself, X(name, panel the control lives on, kind), is
// QUILLSPAN_CONTROLS in shell/WindowDefinition.h, where the command line
// reads the names too.

// Control ids.  0 is "no control"; the whole-panel value of SetInputMode is -1.
enum ControlId : int {
    NO_CONTROL = 0,
#define QUILLSPAN_CONTROL_ID(name, panel, kind) name,
    QUILLSPAN_CONTROLS(QUILLSPAN_CONTROL_ID)
#undef QUILLSPAN_CONTROL_ID
        CONTROL_COUNT
};

struct ControlInfo {
    ControlId id;
    const char *name;
    ControlId panel;
    ControlKind kind;
};

// All entries of the list, in order.  Start-up registers it with the
// run-time layer.
const ControlInfo *controlTable(int *count);

// Name of a control id, or nullptr for an unknown id.
const char *controlName(int id);

} // namespace shell::window
