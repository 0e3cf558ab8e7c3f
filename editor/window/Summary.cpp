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

// The label of the units item that carries the settled code; the code
// itself when no item does.
std::string unitsLabel(int inputPage, const DeviceSettings &s)
{
    const int tree = s.inputClass == CLASS_THERMOCOUPLE ? INPUT_TC_UNITS_TREE : INPUT_UNITS_TREE;
    int item = -1;
    std::string label;
    // Tags hold the code as decimal text, so code 12 is looked up as "12". The label is asked for
    // only once an item is found, and if either step fails the text with the bare code is used.
    if (GetTreeItemFromTag(inputPage, tree, std::to_string(s.unitsCode), &item) >= 0 &&
        GetLabelFromIndex(inputPage, tree, item, &label) == 0)
        return label;
    return texts::Tr(texts::kUnknownUnits, {std::to_string(s.unitsCode)});
}

} // namespace

// Class and unit names are read from the page's controls, so the summary uses the wording shown
// there. The settled class serves directly as the index into the class ring.
std::vector<std::string> SettledSummary(const shell::Panels &panels, const device::MeterModel &model,
                                        const device::DeviceState &meter)
{
    const DeviceSettings &s = model.Settled();
    std::string classLabel;
    GetLabelFromIndex(panels.inputPage, INPUT_CLASS_RING, s.inputClass, &classLabel);
    return SummaryLines(s, meter.panelMount != 0, classLabel, unitsLabel(panels.inputPage, s), texts::ScreenLocale());
}

void ShowSummary(const shell::Panels &panels, const device::MeterModel &model, const device::DeviceState &meter)
{
    const auto lines = SettledSummary(panels, model, meter);
    // The first line replaces the old contents and the others are appended at the end (-1), which
    // keeps their order. front() needs SummaryLines to return at least one line.
    ResetTextBox(panels.configPage, CONFIG_SUMMARY, lines.front());
    for (size_t i = 1; i < lines.size(); ++i)
        InsertTextBoxLine(panels.configPage, CONFIG_SUMMARY, -1, lines[i]);
}

} // namespace editor::window
