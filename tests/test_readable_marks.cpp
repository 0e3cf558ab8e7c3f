// SPDX-License-Identifier: MIT
// The dark-red marks (the last calibrated point, the unit in use with its
// tick) and dimmed labels stay readable, at a contrast of at least 4.5:1, on
// a light and on a dark desktop palette.  Measured on the drawn pixels.
#include "support/WindowFixture.h"

#include "shell/runtime/ReadableColours.h"
#include "shell/window/ControlNames.h"
#include "shell/window/ProgramState.h"
#include "tools/DarkPalette.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

using namespace shell::runtime;

using namespace shell::window;

namespace {

QTreeWidget *tree(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *t = top->findChild<QTreeWidget *>(name))
            return t;
    return nullptr;
}

// The most frequent colour of an area (its background), and the strongest
// contrast any pixel of it makes with that colour (its text or tick).
double strongestContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double strongest = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        strongest = std::max(strongest, detail::contrastRatio(QColor(it.key()), QColor(background)));
    return strongest;
}

struct ItemParts {
    QRect tick;
    QRect label;
};

ItemParts partsOf(QTreeWidget *t, int flatIndex)
{
    QTreeWidgetItemIterator it(t);
    for (int i = 0; *it && i < flatIndex; ++it, ++i) {
    }
    const QRect item = t->visualItemRect(*it);
    const int indicator = t->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, t) + 6;
    return {QRect(item.left(), item.top(), indicator, item.height()),
            QRect(item.left() + indicator, item.top(), item.width() - indicator, item.height())};
}

} // namespace

class ReadableMarksTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing::closeWindow();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void marks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("light") << false << false;
        QTest::newRow("light, dimmed") << false << true;
        QTest::newRow("dark") << true << false;
        QTest::newRow("dark, dimmed") << true << true;
    }
    void marks()
    {
        QFETCH(bool, dark);
        QFETCH(bool, dimmed);
        QApplication::setPalette(dark ? tools::DarkPalette() : QApplication::style()->standardPalette());
        QVERIFY(testing::loadWindow());
        // The last calibrated point and the unit in use, marked as the
        // calibration and the status read mark them.
        SetTreeItemAttribute(testing::panels().calPage, CAL_VOLT_POINTS, 1, ATTR_LABEL_COLOR, VAL_DK_RED);
        const int unit = testing::session().selection.tcUnitsItem;
        SetTreeItemAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, unit, ATTR_LABEL_BGCOLOR, VAL_DK_RED);
        SetTreeItemAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, unit, ATTR_LABEL_COLOR, VAL_WHITE);
        SetTreeItemAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, unit, ATTR_SELECTED, 1);
        SetTabPageAttribute(testing::panels().mainPanel, MAIN_TAB, 0, ATTR_DIMMED, 0); // as after the password
        SetCtrlAttribute(testing::panels().calPage, CAL_VOLT_POINTS, ATTR_DIMMED, dimmed);
        SetCtrlAttribute(testing::panels().inputPage, INPUT_TC_UNITS_TREE, ATTR_DIMMED, dimmed);

        QTreeWidget *points = tree("CAL_VOLT_POINTS");
        QTreeWidget *units = tree("INPUT_TC_UNITS_TREE");
        const QImage pointsImage = points->viewport()->grab().toImage();
        const QImage unitsImage = units->viewport()->grab().toImage();
        const double calibrated = strongestContrast(pointsImage, partsOf(points, 1).label);
        const double plain = strongestContrast(pointsImage, partsOf(points, 0).label);
        const double unitLabel = strongestContrast(unitsImage, partsOf(units, unit).label);
        const double tick = strongestContrast(unitsImage, partsOf(units, unit).tick);
        QVERIFY2(calibrated >= 4.5, qPrintable(QString("calibrated point %1").arg(calibrated)));
        QVERIFY2(plain >= 4.5, qPrintable(QString("other point %1").arg(plain)));
        QVERIFY2(unitLabel >= 4.5, qPrintable(QString("unit in use %1").arg(unitLabel)));
        QVERIFY2(tick >= 4.5, qPrintable(QString("tick %1").arg(tick)));
    }
};

QTEST_MAIN(ReadableMarksTest)
#include "test_readable_marks.moc"
