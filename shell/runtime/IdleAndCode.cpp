// SPDX-License-Identifier: MIT
// Panels and controls that code makes (the banner), the main callback with
// its idle events, and deferred calls.
#include "AccessibleWords.h"
#include "CallbackDepth.h"
#include "EventHook.h"
#include "KeyboardAccess.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace shell::runtime {

namespace detail {
namespace {
// Changed only by InCallback's constructor and destructor, so it returns to its earlier value
// however a callback's scope is left.
int depth = 0;

// Deferred calls that came due while a callback ran; they start once it ends.
std::vector<std::function<void()>> &heldCalls()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}
} // namespace
int callbackDepth()
{
    return depth;
}
InCallback::InCallback()
{
    ++depth;
}
InCallback::~InCallback()
{
    // Only the outermost callback releases held calls; going from 2 to 1 leaves them waiting.
    if (--depth == 0 && !heldCalls().empty()) {
        // The calls are posted again, not run here, so each starts from the event loop with its
        // own depth check. Posting only starts a timer and copies the function, so the list does
        // not change during the loop and can be cleared after it.
        for (const std::function<void()> &fn : heldCalls())
            PostDeferredCall(fn);
        heldCalls().clear();
    }
}
} // namespace detail

namespace {

struct MainCallback {
    CtrlCallback callback = nullptr;
    void *data = nullptr;
    QTimer *idle = nullptr;
};

MainCallback &mainCallback()
{
    static MainCallback m;
    return m;
}

QFont fontNamed(const std::string &font)
{
    // The application font is looked up on each call, so a later change to it shows in later
    // results.
    if (font.empty() || font == VAL_APP_META_FONT)
        return QApplication::font();
    return QFont(QString::fromStdString(font));
}

// One counter serves all panels and only goes up, so an id is not given out twice.
int nextDynamicId = FIRST_DYNAMIC_CONTROL;

// Keeps a child panel as wide as its parent, less its left margin on each side.
void spanParent(QWidget *panel)
{
    // With a parent 600 wide and the panel at x 10, the width is 580. A parent narrower than both
    // margins gives 0, not a negative width.
    auto follow = [panel] {
        panel->resize(std::max(0, panel->parentWidget()->width() - 2 * panel->x()), panel->height());
    };
    // A resize event comes only with the next change, so the present width is applied by hand.
    follow();
    // The hook watches the parent but belongs to the panel. It therefore goes when the panel does,
    // and `follow` never runs with a dead pointer.
    detail::OnEvents(
        panel->parentWidget(),
        [follow](QEvent *event) {
            if (event->type() == QEvent::Resize)
                follow();
            // The parent must still handle its own resize.
            return false;
        },
        panel);
}

} // namespace

int NewPanel(int parent, const std::string &title, int top, int left, int height, int width)
{
    QWidget *parentWidget = detail::panelWidget(parent);
    if (!parentWidget)
        return UIE_BAD_PANEL;
    auto *panel = new QWidget(parentWidget);
    panel->setWindowTitle(QString::fromStdString(title));
    panel->setGeometry(left, top, width, height);
    // An explicit hide keeps the panel hidden when its parent is shown; without it, showing the
    // parent would show the panel too.
    panel->hide();
    return detail::registerPanel(panel, parent);
}

int SetPanelAttribute(int panel, Attribute attr, int value)
{
    QWidget *w = detail::panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    switch (attr) {
    case ATTR_BACKCOLOR: {
        // Starts from the present palette so that the panel's other colours survive.
        QPalette p = w->palette();
        p.setColor(QPalette::Window, detail::toColor(value));
        w->setPalette(p);
        w->setAutoFillBackground(true);
        return 0;
    }
    case ATTR_ENTER_CONTROL:
    case ATTR_ESCAPE_CONTROL: return detail::setDialogKey(w, attr, value);
    case ATTR_SPANS_PARENT: {
        // Once spanning, a strip stays so: nothing asks for less.
        const bool spans = w->property("qs_spansParent").toBool();
        // A window is refused because the width is taken from a surrounding panel. Asking again
        // for a strip that already spans succeeds without adding a second hook.
        if (w->isWindow() || (spans && !value))
            return detail::refused(UIE_BAD_VALUE, "SetPanelAttribute", panel, 0);
        if (value && !spans) {
            w->setProperty("qs_spansParent", true);
            spanParent(w);
        }
        return 0;
    }
    case ATTR_TITLEBAR_VISIBLE:
    case ATTR_SIZABLE:
    case ATTR_MOVABLE:
        // A child panel has no title bar and the user can neither size nor move it.
        return w->isWindow() && value != 0 ? detail::refused(UIE_BAD_VALUE, "SetPanelAttribute", panel, 0) : 0;
    default: return detail::refused(UIE_BAD_VALUE, "SetPanelAttribute", panel, 0);
    }
}

int NewCtrl(int panel, ControlStyle style, const std::string &name, const std::string &label, int top, int left)
{
    QWidget *parent = detail::panelWidget(panel);
    if (!parent)
        return UIE_BAD_PANEL;
    if (style != CTRL_TEXT_MSG)
        return detail::refused(UIE_BAD_VALUE, "NewCtrl", panel, 0);
    auto *text = new QLabel(QString::fromStdString(label), parent);
    text->setObjectName(QString::fromStdString(name));
    detail::describeControl(text, parent);
    text->adjustSize();
    // A layout places the label itself, so `top` and `left` count only for a parent without one.
    // In a grid the label gets a new last row across all columns.
    if (auto *grid = qobject_cast<QGridLayout *>(parent->layout()))
        grid->addWidget(text, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto *form = qobject_cast<QFormLayout *>(parent->layout()))
        form->addRow(text);
    else if (auto *box = qobject_cast<QBoxLayout *>(parent->layout()))
        box->addWidget(text);
    else {
        text->move(left, top);
        if (label.empty()) // a message line, filled later: as wide as the panel
            text->resize(std::max(text->width(), parent->width() - 2 * left), text->height());
        // A dialog grows to hold a line put below its controls.
        if (parent->isWindow() && top + text->height() > parent->height())
            parent->resize(parent->width(), top + text->height() + left);
    }
    const int id = nextDynamicId++;
    text->setProperty("qs_controlId", id);
    // A child added to a panel already on screen stays invisible until it is shown.
    text->show();
    return id;
}

int GetTextDisplaySize(const std::string &text, const std::string &font, int *height, int *width)
{
    const QFontMetrics metrics(fontNamed(font));
    // Either pointer may be null when the caller wants one size only. The height is the font's
    // line height, whatever the text.
    if (height)
        *height = metrics.height();
    if (width)
        *width = metrics.horizontalAdvance(QString::fromStdString(text));
    return 0;
}

int SetCtrlFont(int panel, int control, const std::string &font)
{
    QWidget *w = detail::controlWidget(panel, control);
    if (!w)
        return UIE_BAD_CONTROL;
    w->setFont(fontNamed(font));
    // A label keeps its old size when its font changes, so a larger font would be cut off.
    if (auto *label = qobject_cast<QLabel *>(w))
        label->adjustSize();
    return 0;
}

int InstallMainCallback(CtrlCallback callback, void *callbackData, int idleEvents)
{
    MainCallback &m = mainCallback();
    m.callback = callback;
    m.data = callbackData;
    // The timer is made once. Later calls swap the callback and data but keep the interval,
    // including one set by SetIdleEventRate.
    if (!m.idle) {
        m.idle = new QTimer(qApp);
        m.idle->setInterval(100);
        QObject::connect(m.idle, &QTimer::timeout, qApp, [] {
            MainCallback &mc = mainCallback();
            // A callback that runs the event loop lets this timer fire inside it. Such a tick is
            // dropped, not held, since another follows.
            if (mc.callback && detail::callbackDepth() == 0) {
                detail::InCallback running;
                mc.callback(0, 0, EVENT_IDLE, mc.data, 0, 0);
            }
        });
    }
    // Without a callback the timer stops, whatever `idleEvents` says.
    if (idleEvents && callback)
        m.idle->start();
    else
        m.idle->stop();
    return 0;
}

int SetIdleEventRate(int milliseconds)
{
    MainCallback &m = mainCallback();
    // The timer exists only after InstallMainCallback, so the rate has to be set after that call.
    if (m.idle)
        m.idle->setInterval(milliseconds);
    return 0;
}

void PostDeferredCall(std::function<void()> fn)
{
    QTimer::singleShot(0, qApp, [fn] {
        // The depth is tested when the timer fires, not when the call is posted: a call posted by
        // a callback normally runs after it, but can come due inside it if that callback processes
        // events.
        if (detail::callbackDepth() > 0) {
            detail::heldCalls().push_back(fn); // no callback starts inside another
            return;
        }
        detail::InCallback running;
        fn();
    });
}

} // namespace shell::runtime
