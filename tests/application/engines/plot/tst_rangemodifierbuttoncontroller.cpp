// ctest-labels: gui
#include "ModifiableRange.h"
#include "RangeModifierButtonController.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace {

// Finds a button by its grid cell, so the tests depend on the controller's layout. The cell must
// be occupied, because the item is used without a check; a null result means the widget there is
// not a push button.
QPushButton* buttonAt(RangeModifierButtonController& controller, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(controller.layout());
    return qobject_cast<QPushButton*>(grid->itemAtPosition(row, column)->widget());
}

} // namespace

// Clicks the buttons of a controller that changes two ranges through pointers. A click is expected
// to alter one range and to announce it with one signal, or to do neither when that range is
// missing.
class TstRangeModifierButtonController : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Qt Test stores a plain string literal as a QString, which is why the rows fit this
        // column without a conversion.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // Both windows start at 40 … 60 in limits 0 … 100 with a minimum span of 10.
        QTest::newRow("moveLeft") << 0 << 0 << "moveLeft" << false << 35.0 << 55.0;
        // A move covers a quarter of the window's width: 20 / 4 = 5, so 40 … 60 becomes 45 … 65.
        // Right and up raise the values.
        QTest::newRow("moveRight") << 0 << 1 << "moveRight" << false << 45.0 << 65.0;
        QTest::newRow("moveUp") << 0 << 2 << "moveUp" << true << 45.0 << 65.0;
        QTest::newRow("moveDown") << 0 << 3 << "moveDown" << true << 35.0 << 55.0;
        QTest::newRow("zoomInHorizontally")
            << 1 << 0 << "zoomInHorizontally" << false << 45.0 << 55.0;
        QTest::newRow("zoomOutHorizontally")
            << 1 << 1 << "zoomOutHorizontally" << false << 30.0 << 70.0;
        // Zooming in halves the width from 20 to 10, which is exactly the minimum span, so a
        // second click could not narrow it further.
        QTest::newRow("zoomInVertically") << 1 << 2 << "zoomInVertically" << true << 45.0 << 55.0;
        QTest::newRow("zoomOutVertically") << 1 << 3 << "zoomOutVertically" << true << 30.0 << 70.0;
    }

    void buttons()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, vertical);
        QFETCH(double, low);
        QFETCH(double, high);
        ModifiableRange horizontal(0.0, 100.0, 40.0, 60.0, 10.0);
        ModifiableRange verticalRange(0.0, 100.0, 40.0, 60.0, 10.0);
        // The ranges are declared first so that they outlive the controller, which holds on to
        // their addresses between clicks.
        RangeModifierButtonController controller(&horizontal, &verticalRange);
        // The spy records only what is emitted after it is connected, so it has to exist before
        // the click.
        QSignalSpy changes(&controller, &RangeModifierButtonController::expectedRangeChanged);
        QPushButton* button = buttonAt(controller, row, column);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), text);
        button->click();
        QCOMPARE(changes.count(), 1);
        const ModifiableRange& moved = vertical ? verticalRange : horizontal;
        const ModifiableRange& kept = vertical ? horizontal : verticalRange;
        QCOMPARE(moved.range(), (ValueRange{low, high}));
        // The other axis has to stay untouched, which catches a button wired to the wrong range.
        QCOMPARE(kept.range(), (ValueRange{40.0, 60.0}));
    }

    void missingRangeDoesNothing()
    {
        ModifiableRange horizontal(0.0, 100.0, 10.0, 20.0);
        RangeModifierButtonController controller(&horizontal, nullptr);
        QSignalSpy changes(&controller, &RangeModifierButtonController::expectedRangeChanged);
        // This is the moveUp cell, whose vertical range is null: the click must neither crash nor
        // emit.
        buttonAt(controller, 0, 2)->click();
        QCOMPARE(changes.count(), 0);
        buttonAt(controller, 0, 0)->click();
        // The step follows the current width, here 10 / 4 = 2.5.
        QCOMPARE(horizontal.range(), (ValueRange{7.5, 17.5}));
        QCOMPARE(changes.count(), 1);
    }
};

VTL_TEST_MAIN(TstRangeModifierButtonController)
#include "tst_rangemodifierbuttoncontroller.moc"
