// SPDX-License-Identifier: MIT
// The Input page: the settings read from its controls at start-up, its
// layout for each input class, and the callbacks that only edit the page.
#pragma once

#include "device/WriteSequence.h"
#include "editor/DeviceSettings.h"
#include "editor/PageSelection.h"
#include "shell/Session.h"

namespace editor::window {

// Fills the settings and the selection fields from the controls.
void LoadSettingsFromPage(shell::Session &s);

// Takes one field of the settings from its control: the units code from the
// marked item of the class's units tree.  The class and the decimal point
// are kept current by their rings and are left alone here.
void ReadFieldFromPage(int inputPage, const PageSelection &selection, device::Field field, DeviceSettings &s);

// Brings the page into the layout of `newClass` and stores it in
// inputClass, which must still name the class the page shows.
void ApplyInputClass(shell::Session &s, int newClass);
// Thermocouple layout (0) or voltage/current layout (anything else).
void SwitchInputFamily(shell::Session &s, int newClass);

// The marked look of a units item (dark-red label, white text, the tree's
// selected mark) and the unmarked look (transparent label, black text).
void MarkUnitsItem(int inputPage, int tree, int item);
void UnmarkUnitsItem(int inputPage, int tree, int item);

int DecimalSlide(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int InputTree(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int InputTree2(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int VoltageRange(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int CurrentRange(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace editor::window
