// SPDX-License-Identifier: MIT
// Panels and tab pages: loading from Qt Designer files, handles, display,
// and the binding of each widget's "callback" property to its function.
#include "AccessibleWords.h"
#include "CallbackDepth.h"
#include "EventHook.h"
#include "PopupDialogs.h"
#include "ReadableColours.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUiLoader>

#include <algorithm>

namespace shell::runtime {

using detail::controlWidget;
using detail::panelWidget;

namespace {

void fire(QWidget *source, const QString &callbackName, int event, int data1 = 0)
{
    CtrlCallback fn = LookupCallback(callbackName.toStdString());
    if (!fn)
        return;
    const bool isPanel = source->property("qs_panelHandle").isValid();
    // A commit that comes while the control's input is held back (a screen
    // reader's or switch tool's press, a shortcut) is dropped as a click
    // would be: it must not start inside a running operation.
    if (!isPanel && detail::inputHeld(source))
        return;
    detail::InCallback running;
    const int panel =
        isPanel ? source->property("qs_panelHandle").toInt() : detail::owningPanel(source->parentWidget());
    const int control = isPanel ? 0 : detail::controlIdFromName(source->objectName());
    fn(panel, control, event, CallbackData(), data1, 0);
}

// Rings carry their item values in a property: .ui combo items hold no data.
void prepareRing(QComboBox *ring)
{
    // A ring changes only by a choice from its list or by the keyboard while
    // it has focus.  A wheel turned over it would change the choice (and run
    // its callback, which may reconfigure the meter) without a click.
    ring->setFocusPolicy(Qt::StrongFocus); // the wheel gives no focus either
    detail::OnEvents(ring, [](QEvent *event) { return event->type() == QEvent::Wheel; });
    const QStringList values = ring->property("itemValues").toString().split(',', Qt::SkipEmptyParts);
    for (int i = 0; i < ring->count(); ++i)
        ring->setItemData(i, i < values.size() ? values[i].trimmed().toInt() : i);
}

// Tree labels: a dimmed tree draws every label dimmed, whatever colour it
// was given; every label colour (the dark-red marks included) and the tick
// beside it keep a readable contrast on their background on light and dark
// desktops; and the item the keyboard is on is framed while the tree has
// the focus, since no selection highlight shows it.
class TreeLabels : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (!view || !view->hasFocus() || view->currentIndex() != index)
            return;
        painter->save();
        const QColor background = index.data(Qt::BackgroundRole).isValid()
                                      ? index.data(Qt::BackgroundRole).value<QBrush>().color()
                                      : option.palette.color(QPalette::Base);
        painter->setPen(QPen(detail::readableOn(option.palette.color(QPalette::Highlight), background, 3.0), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QPalette normal = option->widget ? option->widget->palette() : QApplication::palette();
        const QVariant ownBackground = index.data(Qt::BackgroundRole);
        const QColor background =
            ownBackground.isValid() ? ownBackground.value<QBrush>().color() : normal.color(QPalette::Base);
        QColor text = option->palette.color(QPalette::Text);
        if (!(option->state & QStyle::State_Enabled))
            text = normal.color(QPalette::Disabled, QPalette::Text);
        // On a row of its own colour the tick is drawn in a shade darker
        // than the text: the text keeps enough in hand for the tick too.
        text = detail::readableOn(text, background, ownBackground.isValid() ? 7.0 : 4.5);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            option->palette.setColor(group, QPalette::Text, text);
            option->palette.setColor(group, QPalette::WindowText, text);
            // The tick's box takes the label's background, so the tick
            // stands out from the row as the label does.
            if (ownBackground.isValid())
                option->palette.setColor(group, QPalette::Base, background);
        }
    }
};

// Trees show column 0; column 1 holds each item's tag and is never shown.
void prepareTree(QTreeWidget *tree)
{
    tree->setItemDelegate(new TreeLabels(tree));
    tree->setHeaderHidden(true);
    if (tree->columnCount() < 2)
        tree->setColumnCount(2);
    tree->setColumnHidden(1, true);
    // The chosen item shows by its tick (the selected mark), not by a
    // selection highlight that would hide its label colours.
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->expandAll();
    const int initial = tree->property("initialItem").isValid() ? tree->property("initialItem").toInt() : -1;
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; *it; ++it, ++i) {
        (*it)->setFlags((*it)->flags() & ~Qt::ItemIsUserCheckable);
        if (i == initial) {
            (*it)->setData(0, Qt::CheckStateRole, Qt::Checked);
            tree->setCurrentItem(*it);
        }
    }
}

// A timer control: a widget never shown whose QTimer ticks its callback.
void prepareTimer(QWidget *w)
{
    auto *timer = new QTimer(w);
    timer->setObjectName("qs_timer");
    timer->setInterval(static_cast<int>(w->property("timerInterval").toDouble() * 1000.0));
    const QString name = w->property("callback").toString();
    QObject::connect(timer, &QTimer::timeout, w, [w, name] {
        // A tick that comes while a callback runs is lost, as idle events are.
        if (detail::callbackDepth() == 0)
            fire(w, name, EVENT_TIMER_TICK);
    });
    w->hide();
    if (w->property("timerEnabled").toBool())
        timer->start();
}

void bindCallback(QWidget *w)
{
    if (w->property("timerInterval").isValid())
        return; // ticks, not commits
    const QString name = w->property("callback").toString();
    if (name.isEmpty())
        return;
    if (!LookupCallback(name.toStdString()))
        qWarning("quillspan: %s names the unknown callback %s", qPrintable(w->objectName()), qPrintable(name));
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QObject::connect(b, &QAbstractButton::clicked, w, [w, name] { fire(w, name, EVENT_COMMIT); });
    else if (auto *c = qobject_cast<QComboBox *>(w))
        QObject::connect(c, &QComboBox::activated, w, [w, name] { fire(w, name, EVENT_COMMIT); });
    else if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        QObject::connect(t, &QTreeWidget::itemClicked, w, [w, name] { fire(w, name, EVENT_COMMIT); });
        QObject::connect(t, &QTreeWidget::itemActivated, w, [w, name] { fire(w, name, EVENT_COMMIT); });
    } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        QObject::connect(s, &QAbstractSpinBox::editingFinished, w, [w, name] { fire(w, name, EVENT_COMMIT); });
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        QObject::connect(e, &QLineEdit::returnPressed, w, [w, name] { fire(w, name, EVENT_COMMIT); });
    else if (auto *tab = qobject_cast<QTabWidget *>(w))
        QObject::connect(tab, &QTabWidget::currentChanged, w,
                         [w, name](int index) { fire(w, name, EVENT_ACTIVE_TAB_CHANGE, index); });
    // Pages get their events through their tab widget (below).
}

void bindPageCallbacks(QTabWidget *tab)
{
    QObject::connect(tab, &QTabWidget::currentChanged, tab, [tab](int index) {
        QWidget *page = tab->widget(index);
        if (page && !page->property("callback").toString().isEmpty())
            fire(page, page->property("callback").toString(), EVENT_ACTIVE_TAB_CHANGE, index);
    });
}

// The window's close box on a panel whose "closeControl" property names a
// button stands for that button (a dialog's Cancel): the panel stays until
// the button's callback discards it.
void closeBoxPressesButton(QWidget *panel)
{
    detail::OnEvents(panel, [panel](QEvent *event) {
        // Code never closes panels (it discards them), so a close is the user's.
        if (event->type() != QEvent::Close)
            return false;
        const QString name = panel->property("closeControl").toString();
        if (auto *button = panel->findChild<QAbstractButton *>(name)) {
            event->ignore();
            button->click();
            return true;
        }
        return false;
    });
}

// A numeric the program filled with a value beyond its limits shows it
// clipped; once the user changes it, it shows the user's value.
void prepareNumeric(QAbstractSpinBox *box)
{
    auto userChanged = [box] {
        if (!box->property("qs_programSets").toBool())
            box->setProperty("qs_clipped", false);
    };
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
        QObject::connect(d, &QDoubleSpinBox::valueChanged, box, userChanged);
    else if (auto *s = qobject_cast<QSpinBox *>(box))
        QObject::connect(s, &QSpinBox::valueChanged, box, userChanged);
}

// A label for two fields of which one is shown at a time (its "otherBuddy"
// property names the second): its mnemonic goes to the one shown.
void mnemonicToShownBuddy(QLabel *label)
{
    detail::OnEvents(label, [label](QEvent *event) {
        if (event->type() != QEvent::Shortcut)
            return false;
        QWidget *other = label->window()->findChild<QWidget *>(label->property("otherBuddy").toString());
        if (!other || !other->isVisible() || (label->buddy() && label->buddy()->isVisible()))
            return false;
        other->setFocus(Qt::ShortcutFocusReason);
        return true;
    });
}

// A field's label is dimmed with the field and its mnemonic then leads
// nowhere, so fields never in use together (the voltage and the current
// range) may share a key.
void labelFollowsField(QLabel *label)
{
    // The field's own state, not its page's: a dimmed page dims both.
    auto follow = [label] { label->setEnabled(!label->buddy()->testAttribute(Qt::WA_ForceDisabled)); };
    follow();
    detail::OnEvents(
        label->buddy(),
        [follow](QEvent *event) {
            if (event->type() == QEvent::EnabledChange)
                follow();
            return false;
        },
        label);
}

// A button's least width in the window definition is for looks: it yields
// to the width its text needs in a longer language or a larger font.
void widthHoldsText(QAbstractButton *button)
{
    const int drawn = button->minimumWidth();
    auto follow = [button, drawn] { button->setMinimumWidth(std::max(drawn, button->sizeHint().width())); };
    follow();
    detail::OnEvents(button, [button, follow](QEvent *event) {
        // The button learns its new size once it has taken the event.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            QTimer::singleShot(0, button, follow);
        return false;
    });
}

// The desktop's style marks the focus on fields, buttons and lists but not
// on a text box (the summary, the help): a frame in the highlight colour
// does, as wide as the box's own frame so the text stays where it is.
void markFocusOf(QAbstractScrollArea *box)
{
    box->setStyleSheet(QString("%1:focus { border: %2px solid palette(highlight); }")
                           .arg(box->metaObject()->className())
                           .arg(std::max(1, box->frameWidth())));
}

void preparePanel(QWidget *panel, int handle)
{
    for (QAbstractScrollArea *box : panel->findChildren<QAbstractScrollArea *>())
        if ((qobject_cast<QTextEdit *>(box) || qobject_cast<QPlainTextEdit *>(box)) &&
            box->focusPolicy() != Qt::NoFocus)
            markFocusOf(box);
    for (QAbstractButton *button : panel->findChildren<QAbstractButton *>())
        if (button->minimumWidth() > 0)
            widthHoldsText(button);
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->property("otherBuddy").isValid())
            mnemonicToShownBuddy(label);
        if (label->buddy())
            labelFollowsField(label);
    }
    if (!panel->property("closeControl").toString().isEmpty())
        closeBoxPressesButton(panel);
    for (QComboBox *ring : panel->findChildren<QComboBox *>())
        prepareRing(ring);
    for (QTreeWidget *tree : panel->findChildren<QTreeWidget *>())
        prepareTree(tree);
    for (QAbstractSpinBox *box : panel->findChildren<QAbstractSpinBox *>())
        prepareNumeric(box);
    for (QTabWidget *tab : panel->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tab->count(); ++i)
            detail::registerPanel(tab->widget(i), handle);
        bindPageCallbacks(tab);
    }
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (w->property("timerInterval").isValid())
            prepareTimer(w);
        bindCallback(w);
    }
    detail::describeControls(panel);
}

QTabWidget *tabControl(int panel, int control)
{
    return qobject_cast<QTabWidget *>(controlWidget(panel, control));
}

} // namespace

int LoadPanel(int parent, const char *fileName, int panelId)
{
    detail::installRingAccessible(); // before any ring is made
    const std::string path = detail::findPanelFile(fileName);
    if (path.empty())
        return UIE_FILE;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return UIE_FILE;
    QUiLoader loader;
    loader.setWorkingDirectory(QFileInfo(file).absoluteDir()); // pictures sit beside the file
    QWidget *root = loader.load(&file);
    if (!root)
        return UIE_FILE;
    const char *name = detail::controlName(panelId);
    QWidget *panel = !name ? nullptr
                     : root->objectName() == QLatin1String(name)
                         ? root
                         : root->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!panel) {
        delete root;
        return UIE_NO_PANEL;
    }
    QWidget *parentWidget = parent ? panelWidget(parent) : nullptr;
    if (panel != root) {
        panel->setParent(parentWidget, parentWidget ? Qt::Widget : Qt::Window);
        delete root;
    }
    panel->hide();
    const int handle = detail::registerPanel(panel, parent);
    preparePanel(panel, handle);
    return handle;
}

int DisplayPanel(int panel)
{
    QWidget *w = panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    w->show();
    if (w->isWindow() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    return 0;
}

int DiscardPanel(int panel)
{
    QWidget *w = panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    detail::unregisterPanel(panel);
    w->hide();
    // The caller may be a callback of a control on this very panel.
    w->deleteLater();
    return 0;
}

int InstallPopup(int panel)
{
    QWidget *w = panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    // The dialog belongs to the window it asks for: the window system keeps
    // it above that window, and it opens over that window's middle.
    QWidget *owner = PopupParent();
    if (owner && owner != w && w->isWindow() && !w->parentWidget())
        w->setParent(owner, w->windowFlags() | Qt::Dialog);
    w->resize(w->size().expandedTo(w->minimumSizeHint()));
    if (owner && owner != w) {
        QRect place(QPoint(), w->size());
        place.moveCenter(owner->frameGeometry().center());
        w->move(place.topLeft());
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
    return 0;
}

int GetPanelAttribute(int panel, Attribute attr, int *value)
{
    QWidget *w = panelWidget(panel);
    if (!w)
        return UIE_BAD_PANEL;
    switch (attr) {
    case ATTR_VISIBLE: *value = w->isVisible() ? 1 : 0; return 0;
    case ATTR_DIMMED:
        *value = w->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
        return 0; // its own state, not its page's
    case ATTR_TOP: *value = w->y(); return 0;
    case ATTR_LEFT: *value = w->x(); return 0;
    case ATTR_WIDTH: *value = w->width(); return 0;
    case ATTR_HEIGHT: *value = w->height(); return 0;
    default: return detail::refused(UIE_BAD_VALUE, "GetPanelAttribute", panel, 0);
    }
}

int GetPanelHandleFromTabPage(int panel, int tabCtrl, int index, int *pageHandle)
{
    QTabWidget *tab = tabControl(panel, tabCtrl);
    if (!tab)
        return UIE_BAD_CONTROL;
    QWidget *page = tab->widget(index);
    if (!page)
        return detail::refused(UIE_BAD_INDEX, "GetPanelHandleFromTabPage", panel, tabCtrl);
    *pageHandle = page->property("qs_panelHandle").toInt();
    return 0;
}

int GetActiveTabPage(int panel, int tabCtrl, int *index)
{
    QTabWidget *tab = tabControl(panel, tabCtrl);
    if (!tab)
        return UIE_BAD_CONTROL;
    *index = tab->currentIndex();
    return 0;
}

int SetActiveTabPage(int panel, int tabCtrl, int index)
{
    QTabWidget *tab = tabControl(panel, tabCtrl);
    if (!tab)
        return UIE_BAD_CONTROL;
    if (index < 0 || index >= tab->count())
        return detail::refused(UIE_BAD_INDEX, "SetActiveTabPage", panel, tabCtrl);
    tab->setCurrentIndex(index);
    return 0;
}

int SetTabPageAttribute(int panel, int tabCtrl, int index, Attribute attr, int value)
{
    QTabWidget *tab = tabControl(panel, tabCtrl);
    if (!tab)
        return UIE_BAD_CONTROL;
    if (index < 0 || index >= tab->count())
        return detail::refused(UIE_BAD_INDEX, "SetTabPageAttribute", panel, tabCtrl);
    if (attr != ATTR_DIMMED)
        return detail::refused(UIE_BAD_VALUE, "SetTabPageAttribute", panel, tabCtrl);
    // A disabled tab cannot be chosen by the user: the page cannot be opened.
    tab->setTabEnabled(index, value == 0);
    return 0;
}

int GetTabPageAttribute(int panel, int tabCtrl, int index, Attribute attr, int *value)
{
    QTabWidget *tab = tabControl(panel, tabCtrl);
    if (!tab)
        return UIE_BAD_CONTROL;
    if (index < 0 || index >= tab->count())
        return detail::refused(UIE_BAD_INDEX, "GetTabPageAttribute", panel, tabCtrl);
    if (attr != ATTR_DIMMED)
        return detail::refused(UIE_BAD_VALUE, "GetTabPageAttribute", panel, tabCtrl);
    *value = tab->isTabEnabled(index) ? 0 : 1;
    return 0;
}

int PanelOfControl(int control)
{
    const char *name = detail::controlName(control);
    if (!name)
        return 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            return top->property("qs_panelHandle").toInt();
        if (QWidget *w = top->findChild<QWidget *>(QString::fromLatin1(name)))
            return w->property("qs_panelHandle").isValid() ? w->property("qs_panelHandle").toInt()
                                                           : detail::owningPanel(w->parentWidget());
    }
    return 0;
}

} // namespace shell::runtime
