/*
 * Maps integer panel handles to Qt widgets and finds panels and controls from either side.
 * Registering puts the widget in a table and its handle in a property on the widget. A search from
 * a widget climbs its parents to that property, and the control lookup uses the same climb to
 * confirm whose control it found. Handles count up from 1 and are not reused, which leaves 0 for
 * "no panel".
 */
#include "RuntimeRegistry.h"

#include "ControlNames.h"

#include <QColor>
#include <map>

namespace shell::detail {

namespace {
struct PanelEntry {
    // Turns null by itself when Qt deletes the widget, so an entry may outlive its widget and
    // panelWidget() then gives null.
    QPointer<QWidget> widget;
    int parent = 0;
};
std::map<int, PanelEntry> &panels()
{
    static std::map<int, PanelEntry> table;
    return table;
}
int nextHandle = 1;
} // namespace

int registerPanel(QWidget *widget, int parentHandle)
{
    const int handle = nextHandle++;
    panels()[handle] = {widget, parentHandle};
    widget->setProperty("qs_panelHandle", handle);
    return handle;
}

void unregisterPanel(int handle)
{
    // Children go first. childPanels() returns a list of its own, so the recursion may erase table
    // entries during this loop.
    for (int child : childPanels(handle))
        unregisterPanel(child);
    auto it = panels().find(handle);
    if (it == panels().end())
        return;
    // Setting an invalid QVariant removes the property, so owningPanel() climbs past this widget.
    if (it->second.widget)
        it->second.widget->setProperty("qs_panelHandle", QVariant());
    panels().erase(it);
}

QWidget *panelWidget(int handle)
{
    auto it = panels().find(handle);
    return it == panels().end() ? nullptr : it->second.widget.data();
}

int owningPanel(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant h = w->property("qs_panelHandle");
        if (h.isValid() && panels().count(h.toInt()))
            return h.toInt();
    }
    return 0;
}

// Parent 0 marks a panel without a parent, so asking for the children of 0 gives an empty list
// instead of every such panel.
QList<int> childPanels(int parentHandle)
{
    QList<int> result;
    for (const auto &[handle, entry] : panels())
        if (entry.parent == parentHandle && parentHandle != 0)
            result.append(handle);
    return result;
}

QWidget *controlWidget(int handle, int id)
{
    QWidget *panel = panelWidget(handle);
    if (!panel)
        return nullptr;
    if (id >= FIRST_DYNAMIC_CONTROL) {
        for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->property("qs_controlId").toInt() == id)
                return w;
        return nullptr;
    }
    const char *name = controlName(id);
    if (!name)
        return nullptr;
    QWidget *w = panel->findChild<QWidget *>(QString::fromLatin1(name));
    if (!w)
        return nullptr;
    // The control must belong to this very panel, not to a page inside it.
    const QWidget *owner = w->parentWidget();
    // The climb starts at the parent because a page carries a handle itself and would otherwise be
    // named as its own owner.
    return owner && owningPanel(owner) == handle ? w : nullptr;
}

QColor toColor(int rgb)
{
    // The number is 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int fromColor(const QColor &colour)
{
    return static_cast<int>(colour.rgb() & 0xFFFFFF);
}

} // namespace shell::detail
