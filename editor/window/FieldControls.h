// SPDX-License-Identifier: MIT
// Which control of the Input page shows each setting of the field table,
// and how it holds it.  The page's start-up read, the write's read of each
// field and the showing of read or loaded settings all go through this one
// table; a new setting is one row here.
#pragma once

#include "device/SettingsFields.h"
#include "texts/UserTexts.h"

#include <vector>

namespace editor::window {

enum class HeldAs {
    Value,  // the control's value is the field's
    Switch, // an on/off control; the page's start-up state is not taken
    Units,  // the marked item of the class's units tree, by its tag
    Ring,   // the ring's index, kept current by the ring's own callback
    Own,    // a control that sends its own command (the type ring, the
            // talk interval on the Port page): read and shown by its own code
};

// When a source of settings (PageContent) puts the field on the page.
enum class ShownWhen {
    Always,
    Thermocouple, // the source has the thermocouple group
    Scaling,
    Deadband,
    Range, // the source has every range, or the field is of the class shown
};

struct FieldControl {
    device::Field field;
    int control; // on the Input page, or the Port page's talk interval
    HeldAs heldAs;
    ShownWhen shownWhen;
    // A control that goes with the field's and is dimmed with it (a range's
    // preset tree, the note on the panel-mount thermocouple settings).
    int companion = 0;
};

// Every field, in the order of the field table.
const std::vector<FieldControl> &FieldControls();
const FieldControl &ControlOf(device::Field field);

// Dims or undims the field's control and its companion on the Input page.
void DimFieldControls(int inputPage, const FieldControl &c, int dimmed);
// As the field table says `inputClass` carries each field: the controls of
// a field of other classes only are dimmed, those of a field of this class
// undimmed, but for a panel-mount field on a standard meter (detection dims
// those once and for all).  Fields of every class are left as they are; so
// are those of several classes unless `familyChange` (thermocouple to
// voltage or current and back): voltage and current share them.
void DimForClass(int inputPage, int inputClass, bool panelMount, bool familyChange);
// The controls of the fields only a panel-mount meter has: dimmed for good
// on a standard meter.
void DimPanelMountFields(int inputPage);

} // namespace editor::window
