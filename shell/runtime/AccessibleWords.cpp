// SPDX-License-Identifier: MIT
// What screen readers and switch tools are told of the controls: a name in
// words (its own text, else its label's, else the program's word for it), a
// description in words, a ring's label rather than its choice, and each new
// text of an announcing label.
#include "AccessibleWords.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>

namespace shell::runtime {

namespace {

struct Words {
    QByteArray context;
    QHash<QString, ControlWords> byControl;
};
Words &words()
{
    static Words w;
    return w;
}

// Tools that drive the window by control name find it in the description.
bool automationIds()
{
    return qEnvironmentVariable("QUILLSPAN_AUTOMATION_IDS") == QLatin1String("1");
}

QString translated(const char *source)
{
    return QCoreApplication::translate(words().context.constData(), source);
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QLabel *labelFor(const QWidget *control, const QWidget *panel)
{
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// On this desktop Qt names a ring by its current choice; a screen reader
// must hear what the ring is for ("Input type") and then its choice.
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(QComboBox *ring) : QAccessibleWidget(ring, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return ring()->currentText();
        return QAccessibleWidget::text(t); // the name: accessibleName, else the label's text
    }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(ring()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == ring()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (!detail::inputHeld(ring())) // as a click would be, during an operation
            ring()->showPopup();
    }

private:
    QComboBox *ring() const { return static_cast<QComboBox *>(widget()); }
};

AnnouncementWatcher &watcher()
{
    static AnnouncementWatcher w;
    return w;
}

QAccessibleInterface *ringFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new RingAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void RegisterControlWords(const char *context, const ControlWords *table, int count)
{
    Words &w = words();
    w.context = context;
    w.byControl.clear();
    for (int i = 0; i < count; ++i)
        w.byControl.insert(QString::fromLatin1(table[i].control), table[i]);
}

void SetAnnouncementWatcher(AnnouncementWatcher w)
{
    watcher() = std::move(w);
}

namespace detail {

void installRingAccessible()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(ringFactory);
        installed = true;
    }
}

void describeControl(QWidget *control, const QWidget *panel)
{
    const QString id = control->objectName();
    const auto found = words().byControl.constFind(id);
    if (found != words().byControl.constEnd() && found->name)
        control->setAccessibleName(translated(found->name));
    else if (const QLabel *label = panel ? labelFor(control, panel) : nullptr)
        control->setAccessibleName(withoutMnemonic(label->text()));
    if (automationIds())
        control->setAccessibleDescription(id);
    else if (found != words().byControl.constEnd() && found->description)
        control->setAccessibleDescription(translated(found->description));
}

void describeControls(QWidget *panel)
{
    installRingAccessible();
    if (controlIdFromName(panel->objectName()) != 0)
        describeControl(panel, nullptr);
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (controlIdFromName(w->objectName()) != 0 || words().byControl.contains(w->objectName()))
            describeControl(w, panel);
}

QString popupDescription(const char *automationId, const QString &text)
{
    return automationIds() ? QString::fromLatin1(automationId) : text;
}

void announce(QWidget *label)
{
    // A label has no live region here: its new name, raised as an alert,
    // is what screen readers speak without the focus moving to it.
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (watcher())
        if (auto *text = qobject_cast<QLabel *>(label))
            watcher()(text->text().toStdString());
}

} // namespace detail

} // namespace shell::runtime
