// SPDX-License-Identifier: MIT
// The keyboard user sees where the focus is: on every page, each control the
// Tab key reaches (fields, rings, buttons, check boxes, the units trees and
// lists, the tab bar) is drawn otherwise with the focus than without it.
#include "support/WindowFixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <tuple>

namespace {

// The text cursor blinks; a field drawn with and without it would differ
// by chance.  Everything else is drawn by the desktop's style itself.
class NoTextCursor : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QImage looks(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

// Tab put a field's whole text under the selection; the mark of the focus
// must show on an empty field too.
void unselect(QWidget *w)
{
    if (auto *box = qobject_cast<QAbstractSpinBox *>(w))
        w = box->findChild<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->deselect();
}

// The control kind, as the report names it.
QString kindOf(const QWidget *w)
{
    for (const char *kind : {"QTabBar", "QPushButton", "QCheckBox", "QComboBox", "QAbstractSpinBox", "QLineEdit",
                             "QTreeView", "QListView", "QTextEdit"})
        if (w->inherits(kind))
            return kind;
    return w->metaObject()->className();
}

struct Walk {
    QStringList unmarked; // controls drawn the same with and without the focus
    QSet<QString> kinds;  // the kinds the Tab key reached
};

// From the tab bar round the window by the Tab key and back to it.
Walk tabRound(QWidget *window, QTabBar *bar)
{
    Walk walk;
    bar->setFocus(Qt::TabFocusReason);
    window->setAttribute(Qt::WA_KeyboardFocusChange); // as a press of Tab sets it
    // Not checked here: the walk that follows shows where focus went.
    std::ignore = QTest::qWaitFor([bar] { return bar->hasFocus(); }, 1000);
    QSet<QWidget *> seen;
    for (QWidget *now = QApplication::focusWidget(); now && !seen.contains(now); now = QApplication::focusWidget()) {
        seen.insert(now);
        walk.kinds.insert(kindOf(now));
        unselect(now);
        const QImage focused = looks(now);
        QTest::keyClick(now, Qt::Key_Tab);
        if (QApplication::focusWidget() == now) // a text box keeps Tab for itself
            now->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() == now)
            break;
        if (looks(now) == focused)
            walk.unmarked << QString("%1 (%2)").arg(now->objectName(), kindOf(now));
    }
    return walk;
}

} // namespace

class FocusVisibleTest : public QObject {
    Q_OBJECT
    QTabWidget *tabs_ = nullptr;

    Walk walkPage(int page)
    {
        tabs_->setTabEnabled(page, true);
        tabs_->setCurrentIndex(page);
        return tabRound(testing::mainWindow(), tabs_->tabBar());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::platformName() == "xcb");
        QApplication::setStyle(new NoTextCursor(QApplication::style()->name()));
    }
    void init()
    {
        QVERIFY(testing::loadWindow());
        QVERIFY(testing::showMainWindow());
        testing::mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(testing::mainWindow()));
        tabs_ = testing::mainWindow()->findChild<QTabWidget *>("MAIN_TAB");
        QVERIFY(tabs_);
    }
    void cleanup() { testing::closeWindow(); }

    void everyControlShowsTheFocus_data()
    {
        QTest::addColumn<int>("page");
        int page = 0;
        for (const char *name : {"Calibration", "Input", "Config", "Port", "Help"})
            QTest::newRow(name) << page++;
    }
    void everyControlShowsTheFocus()
    {
        QFETCH(int, page);
        const Walk walk = walkPage(page);
        QVERIFY2(walk.unmarked.isEmpty(), qPrintable("no mark of the focus on " + walk.unmarked.join(", ")));
    }

    // The walk above reaches every kind of control the window has.
    void everyKindReached()
    {
        QSet<QString> kinds;
        for (int page = 0; page < tabs_->count(); ++page)
            kinds += walkPage(page).kinds;
        for (const char *kind : {"QTabBar", "QPushButton", "QCheckBox", "QComboBox", "QAbstractSpinBox", "QTreeView"})
            QVERIFY2(kinds.contains(kind),
                     qPrintable(QString("Tab never reaches a %1; reached: %2")
                                    .arg(kind, QStringList(kinds.begin(), kinds.end()).join(", "))));
    }
};

QTEST_MAIN(FocusVisibleTest)
#include "test_focus_visible.moc"
