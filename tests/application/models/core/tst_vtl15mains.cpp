/*
 * Runs mains codes through isLineToLineMains(), both named ones and bare numbers, and compares the
 * yes or no answer for each.
 */
#include "Vtl15Mains.h"
#include "VtlTest.h"

using namespace Vtl15;

// Which mains systems name their phases after the voltages between the lines.
class TstVtl15Mains : public QObject
{
    Q_OBJECT

private slots:
    void lineToLineMains_data()
    {
        // A plain int, so that rows can also hold numbers written without a name, such as 13 or
        // 255.
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("lineToLine");
        QTest::newRow("no mains") << 0 << false;
        QTest::newRow("1-phase") << int(Mains_SinglePhase) << false;
        QTest::newRow("split-phase") << int(Mains_SplitPhase) << false;
        QTest::newRow("wye with N") << int(Mains_WyeN) << false;
        QTest::newRow("delta") << int(Mains_Delta) << true;
        // The neutral makes the difference: the same wye gives false when N is connected.
        QTest::newRow("wye") << int(Mains_Wye) << true;
        QTest::newRow("delta Aron") << int(Mains_DeltaAron) << true;
        QTest::newRow("wye Aron") << int(Mains_WyeAron) << true;
        // An exception among the wye rows without N in their name: this one gives false, so the
        // answer has to be decided code by code.
        QTest::newRow("wye without V2") << int(Mains_WyeWithoutV2) << false;
        QTest::newRow("open delta") << int(Mains_OpenDelta) << true;
        QTest::newRow("transducers 4P") << int(Mains_Transducer4P) << false;
        QTest::newRow("transducers 3P") << int(Mains_Transducer3P) << true;
        QTest::newRow("transducers 2 PT") << int(Mains_Transducer2PT) << true;
        QTest::newRow("13") << 13 << false;
        QTest::newRow("inverter 1-phase") << 14 << false;
        QTest::newRow("inverter 3-wire") << int(kMainsInverterThreeWire) << true;
        QTest::newRow("inverter 4-wire") << 16 << false;
        // A number outside the listed systems must give false, as 0 does.
        QTest::newRow("255") << 255 << false;
    }

    void lineToLineMains()
    {
        QFETCH(int, mains);
        QFETCH(bool, lineToLine);
        QCOMPARE(isLineToLineMains(mains), lineToLine);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Mains)
#include "tst_vtl15mains.moc"
