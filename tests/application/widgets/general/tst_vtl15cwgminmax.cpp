// ctest-labels: gui
// The min-max pair: the box just edited wins and the other follows it, every finished edit is
// reported once, and values the owner sets are left as they are.
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinMax.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// Drives a min-max pair through table-driven edits of one box and checks the names and read-only
// state of both boxes. An edit takes two steps: setValue() puts the number in, then the box's own
// signalChanged is emitted by hand, as if the user had finished typing. The pair should act on
// that signal alone, so the value has to be in place before the emit.
class TstVtl15CwgMinMax : public QObject
{
    Q_OBJECT

private slots:
    void editedBoxWins_data()
    {
        QTest::addColumn<bool>("editMinimum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // Rows start from 10 and 20: a minimum of 30 passes 20, so both boxes end at 30.
        QTest::newRow("minimum above maximum raises it") << true << 30.0 << 30.0 << 30.0;
        QTest::newRow("minimum below maximum") << true << 5.0 << 5.0 << 20.0;
        QTest::newRow("minimum equal to maximum") << true << 20.0 << 20.0 << 20.0;
        QTest::newRow("maximum equal to minimum") << false << 10.0 << 10.0 << 10.0;
        QTest::newRow("maximum below minimum lowers it") << false << 4.0 << 4.0 << 4.0;
        QTest::newRow("maximum above minimum") << false << 50.0 << 10.0 << 50.0;
    }
    void editedBoxWins()
    {
        QFETCH(bool, editMinimum);
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        Vtl15CwgMinMax pair;
        for (Vtl15CwgDoubleSpinBox* box : {pair.minimumSpinBox(), pair.maximumSpinBox()})
            box->setRange(DiscreteRange(0.0, 100.0, 0.1));
        pair.minimumSpinBox()->setValue(10.0);
        pair.maximumSpinBox()->setValue(20.0);
        // Attached after the starting values are set, so the counts cover only the edit under
        // test.
        QSignalSpy changes(&pair, &Vtl15CwgMinMax::signalChanged);

        Vtl15CwgDoubleSpinBox* edited = editMinimum ? pair.minimumSpinBox() : pair.maximumSpinBox();
        edited->setValue(value);
        QCOMPARE(changes.count(), 0); // a value set by the owner is not an edit
        emit edited->signalChanged();
        QCOMPARE(pair.minimumSpinBox()->value(), minimum);
        QCOMPARE(pair.maximumSpinBox()->value(), maximum);
        // One report even where both boxes changed: the box that follows must not add its own.
        QCOMPARE(changes.count(), 1);
    }

    void formAndEditability()
    {
        Vtl15CwgMinMax pair;
        QCOMPARE(pair.objectName(), QStringLiteral("Vtl15CwgMinMax"));
        QCOMPARE(pair.minimumSpinBox()->objectName(), QStringLiteral("minimum"));
        QCOMPARE(pair.maximumSpinBox()->objectName(), QStringLiteral("maximum"));
        pair.setEditable(false);
        QVERIFY(pair.minimumSpinBox()->isReadOnly());
        QVERIFY(pair.maximumSpinBox()->isReadOnly());
        pair.setEditable(true);
        QVERIFY(!pair.minimumSpinBox()->isReadOnly());
    }
};

VTL_TEST_MAIN(TstVtl15CwgMinMax)
#include "tst_vtl15cwgminmax.moc"
