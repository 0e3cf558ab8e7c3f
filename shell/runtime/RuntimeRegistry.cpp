// SPDX-License-Identifier: MIT
#include "RuntimeRegistry.h"

#include "Runtime.h"

#include <QColor>
#include <QHash>
#include <map>

namespace shell::runtime::detail {

namespace {
// One registered panel. The pointer turns null by itself when Qt deletes the widget, but the entry
// stays until unregisterPanel; parent is a handle, 0 for a top-level panel.
struct PanelEntry {
    QPointer<QWidget> widget;
    int parent = 0;
};
std::map<int, PanelEntry> &panels()
{
    static std::map<int, PanelEntry> table;
    return table;
}
// Lookups on every idle event and every control call: kept in hashes.
QHash<const QWidget *, int> &handleOf()
{
    static QHash<const QWidget *, int> table;
    return table;
}
// Controls already found, by panel and id. A deleted control reads as null here, which makes
// controlWidget search again.
QHash<quint64, QPointer<QWidget>> &controlCache()
{
    static QHash<quint64, QPointer<QWidget>> table;
    return table;
}
quint64 cacheKey(int handle, int id)
{
    // Panel 2, control 5 gives 0x0000000200000005. Going through quint32 keeps a negative id from
    // spreading its sign bits into the handle half.
    return (quint64(quint32(handle)) << 32) | quint32(id);
}
// Counts up from 1 and is not wound back, so 0 can mean no panel and an old handle does not reach
// a newer panel.
int nextHandle = 1;
} // namespace

QWidget *findControl(int handle, int id);
void reportUnknownControl(int handle, int id);

int registerPanel(QWidget *widget, int parentHandle)
{
    const int handle = nextHandle++;
    panels()[handle] = {widget, parentHandle};
    handleOf()[widget] = handle;
    widget->setProperty("qs_panelHandle", handle);
    return handle;
}

void unregisterPanel(int handle)
{
    // Children go first, while their entries still name this parent. childPanels returns its own
    // list, so the recursion can erase entries during the loop.
    for (int child : childPanels(handle))
        unregisterPanel(child);
    auto it = panels().find(handle);
    if (it == panels().end())
        return;
    if (it->second.widget)
        it->second.widget->setProperty("qs_panelHandle", QVariant());
    handleOf().remove(it->second.widget.data());
    for (auto c = controlCache().begin(); c != controlCache().end();)
        c = (c.key() >> 32) == quint64(quint32(handle)) ? controlCache().erase(c) : std::next(c);
    panels().erase(it);
}

QWidget *panelWidget(int handle)
{
    auto it = panels().find(handle);
    return it == panels().end() ? nullptr : it->second.widget.data();
}

// The nearest registered ancestor wins, the widget itself included: a control on a registered page
// gives the page's handle, not the outer panel's. 0 when none is registered.
int owningPanel(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const auto h = handleOf().constFind(w);
        if (h != handleOf().constEnd())
            return h.value();
    }
    return 0;
}

// Handle 0 gives an empty list, although top-level panels store 0 as their parent.
QList<int> childPanels(int parentHandle)
{
    QList<int> result;
    for (const auto &[handle, entry] : panels())
        if (entry.parent == parentHandle && parentHandle != 0)
            result.append(handle);
    return result;
}

// Only successful searches are cached, so a control added after a failed call is still found, and
// each failed call is logged.
QWidget *controlWidget(int handle, int id)
{
    const quint64 key = cacheKey(handle, id);
    if (const auto cached = controlCache().constFind(key); cached != controlCache().constEnd() && cached.value())
        return cached.value();
    QWidget *found = findControl(handle, id);
    if (found)
        controlCache().insert(key, found);
    else
        reportUnknownControl(handle, id);
    return found;
}

// A call with an id the panel does not hold changes nothing and returns a
// negative code, which callers mostly have no use for: say so here, once
// for every caller, so that a wrong id shows up in the log and in the tests.
void reportUnknownControl(int handle, int id)
{
    const char *name = id >= FIRST_DYNAMIC_CONTROL ? nullptr : controlName(id);
    if (!panelWidget(handle))
        qWarning("run-time layer: no panel %d (asked for control %d%s%s)", handle, id, name ? " " : "",
                 name ? name : "");
    else
        qWarning("run-time layer: panel %d holds no control %d%s%s", handle, id, name ? " " : "", name ? name : "");
}

// Hands the code back so that a caller can log and return in one statement.
int refused(int code, const char *call, int handle, int id)
{
    const char *what = code == UIE_BAD_INDEX ? "an item index" : "a value or attribute";
    const char *name = id > 0 && id < FIRST_DYNAMIC_CONTROL ? controlName(id) : nullptr;
    qWarning("run-time layer: %s refused %s of panel %d control %d%s%s", call, what, handle, id, name ? " " : "",
             name ? name : "");
    return code;
}

QWidget *findControl(int handle, int id)
{
    QWidget *panel = panelWidget(handle);
    if (!panel)
        return nullptr;
    if (id >= FIRST_DYNAMIC_CONTROL) {
        // Controls made by code are known by their id property, not a registered name, and only
        // directly on the panel.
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
    // The search starts at the parent because the control may itself be a registered panel, whose
    // own handle would not match.
    return owner && owningPanel(owner) == handle ? w : nullptr;
}

// Bits above the low 24 are dropped, so VAL_TRANSPARENT comes out as opaque black.
QColor toColor(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int fromColor(const QColor &colour)
{
    // The mask strips the alpha byte: opaque red 0xFFFF0000 becomes 0xFF0000.
    return static_cast<int>(colour.rgb() & 0xFFFFFF);
}

} // namespace shell::runtime::detail
