// SPDX-License-Identifier: MIT
#include "Summary.h"

#include "editor/DeviceSettings.h"
#include "editor/SettingsArray.h"
#include "editor/SummaryText.h"

#include "shell/runtime/Runtime.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "texts/Numbers.h"
#include "texts/UserTexts.h"

namespace editor::window {

using namespace shell::runtime;
using namespace shell::window;

namespace {

// The label of the marked units item.  When that item does not carry the
// code the settings hold (a code the tree has no item for), the code itself.
std::string unitsLabel(int inputPage, const PageSelection &selection, const DeviceSettings &s)
{
    const int tree = s.inputClass == CLASS_THERMOCOUPLE ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    const int item = s.inputClass == CLASS_THERMOCOUPLE ? selection.tcUnitsItem : selection.unitsItem;
    std::string tag, label;
    if (GetTreeItemTag(inputPage, tree, item, &tag) == 0 && !tag.empty() &&
        UnitsCodeFromTag(tag.c_str()) == s.unitsCode && GetLabelFromIndex(inputPage, tree, item, &label) == 0)
        return label;
    return texts::Tr(texts::kUnknownUnits, {std::to_string(s.unitsCode)});
}

} // namespace

void ShowSummary(const shell::Session &session)
{
    const DeviceSettings &s = session.model.Settings();
    std::string classLabel;
    GetLabelFromIndex(session.panels.inputPage, INPUT_CLASS_RING, s.inputClass, &classLabel);
    const auto lines = SummaryLines(s, session.meter.panelMount != 0, classLabel,
                                    unitsLabel(session.panels.inputPage, session.selection, s), texts::ScreenLocale());
    ResetTextBox(session.panels.configPage, CONFIG_SUMMARY, lines.front());
    for (size_t i = 1; i < lines.size(); ++i)
        InsertTextBoxLine(session.panels.configPage, CONFIG_SUMMARY, -1, lines[i]);
}

} // namespace editor::window
