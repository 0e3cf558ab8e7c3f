// SPDX-License-Identifier: MIT
#include "PageNames.h"

#include "FieldControls.h"
#include "editor/DeviceSettings.h"
#include "shell/runtime/Runtime.h"
#include "shell/runtime/RuntimeRegistry.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"

#include <QAccessible>

namespace editor::window {

using namespace shell::runtime;

using namespace shell::window;

namespace {

std::vector<std::string> ringLabels(int inputPage, int ring, int count)
{
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
        std::string label;
        if (GetLabelFromIndex(inputPage, ring, i, &label) != 0)
            break;
        labels.push_back(label);
    }
    return labels;
}

std::vector<std::string> ringLabels(int inputPage, int ring)
{
    int count = 0;
    GetNumListItems(inputPage, ring, &count);
    return ringLabels(inputPage, ring, count);
}

// Unit items carry their code as tag; group headings carry none.
std::map<int, std::string> unitsOf(int inputPage, int tree)
{
    std::map<int, std::string> names;
    int count = 0;
    GetNumListItems(inputPage, tree, &count);
    for (int i = 0; i < count; ++i) {
        std::string tag, label;
        if (GetTreeItemTag(inputPage, tree, i, &tag) == 0 && !tag.empty() &&
            GetLabelFromIndex(inputPage, tree, i, &label) == 0)
            names.emplace(int(UnitsCodeFromTag(tag.c_str())), label);
    }
    return names;
}

} // namespace

std::string FieldNameOnPage(int inputPage, device::Field field)
{
    const FieldControl &c = ControlOf(field);
    if (const texts::UserText page = device::Describe(field).names.page; page.english)
        return texts::Tr(page);
    // The page's words as screen readers get them: a field is named by its
    // label, a check box by its own text.
    QWidget *w = shell::runtime::detail::controlWidget(inputPage, c.control);
    const QAccessibleInterface *spoken = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    const QString name = spoken ? spoken->text(QAccessible::Name) : QString();
    return name.isEmpty() ? device::FieldLabel(field) : name.toStdString();
}

SettingNames PageNames(int inputPage)
{
    SettingNames names;
    names.classes = ringLabels(inputPage, INPUT_CLASS_RING);
    names.tcTypes = ringLabels(inputPage, INPUT_TC_TYPE);
    // The ring holds the wide choices only while it shows voltage or current.
    names.decimals = ringLabels(inputPage, INPUT_DECIMAL_RING, 2);
    names.decimals.insert(names.decimals.end(), std::begin(kWideDecimalLabels), std::end(kWideDecimalLabels));
    names.tcUnits = unitsOf(inputPage, INPUT_TC_UNITS_TREE);
    names.otherUnits = unitsOf(inputPage, INPUT_UNITS_TREE);
    return names;
}

} // namespace editor::window
