// SPDX-License-Identifier: MIT
#include "KeyShortcuts.h"

#include "ControlNames.h"
#include "ProgramState.h"
#include "shell/runtime/Runtime.h"
#include "shell/runtime/RuntimeRegistry.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

using namespace shell::runtime;

namespace shell::window {

namespace {

struct Shortcut {
    const char *keys;
    int Panels::*panel; // the panel or page the control is on
    ControlId control;
};

const Shortcut kShortcuts[] = {
    {"Ctrl+O", &Panels::configPage, CONFIG_LOAD},
    {"Ctrl+S", &Panels::configPage, CONFIG_SAVE},
    {"F5", &Panels::inputPage, INPUT_GET},
    {"F1", &Panels::mainPanel, HELP_PAGE},
    {"Ctrl+Q", &Panels::mainPanel, MAIN_DONE},
    // Each page its own key, in the order of the tabs.
    {"Alt+1", &Panels::mainPanel, CAL_PAGE},
    {"Alt+2", &Panels::mainPanel, INPUT_PAGE},
    {"Alt+3", &Panels::mainPanel, CONFIG_PAGE},
    {"Alt+4", &Panels::mainPanel, PORT_PAGE},
    {"Alt+5", &Panels::mainPanel, HELP_PAGE},
};

// The next page that is not dimmed, `step` 1 forwards and -1 backwards,
// round the end; held back during an operation as a click on a tab is.
void turnPage(QTabWidget *tabs, int step)
{
    if (detail::inputHeld(tabs))
        return;
    const int count = tabs->count();
    for (int i = 1; i < count; ++i) {
        const int page = ((tabs->currentIndex() + step * i) % count + count) % count;
        if (tabs->isTabEnabled(page)) {
            tabs->setCurrentIndex(page);
            return;
        }
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is: a ring
// with the focus would otherwise take them for its own search.
void installPageTurning(int mainPanel)
{
    auto *tabs = qobject_cast<QTabWidget *>(detail::controlWidget(mainPanel, MAIN_TAB));
    if (!tabs)
        return;
    const std::pair<QKeySequence::StandardKey, int> turns[] = {{QKeySequence::NextChild, 1},
                                                               {QKeySequence::PreviousChild, -1}};
    for (const auto &[keys, step] : turns) {
        auto *shortcut = new QShortcut(keys, tabs->window());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step = step] { turnPage(tabs, step); });
    }
}

} // namespace

void InstallKeyShortcuts(const Panels &panels)
{
    for (const Shortcut &s : kShortcuts)
        SetCtrlShortcut(panels.*s.panel, s.control, s.keys);
    installPageTurning(panels.mainPanel);
}

} // namespace shell::window
