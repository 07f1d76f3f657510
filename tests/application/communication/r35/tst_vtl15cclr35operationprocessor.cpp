#include "Vtl15CclR35OperationProcessor.h"
#include "VtlTest.h"

using Vtl15::Vtl15CclR35OperationProcessor;

// The live processor's choices that depend on the analyzer: the harmonic quantities by the
// firmware compared as a number, and the wire order of the requests.
class TstVtl15CclR35OperationProcessor : public QObject
{
    Q_OBJECT

private slots:
    void firmwareAtLeast_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("below") << "1.30" << false;
        QTest::newRow("equal") << "1.31" << true;
        QTest::newRow("minor above") << "1.34" << true;
        QTest::newRow("major above") << "2.00" << true;
        QTest::newRow("two-digit major") << "10.00" << true;
        QTest::newRow("one minor digit") << "1.4" << false;
        QTest::newRow("empty") << "" << false;
    }

    void firmwareAtLeast()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, atLeast);
        QCOMPARE(Vtl15CclR35OperationProcessor::firmwareAtLeast(firmware, "1.31"), atLeast);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("voltageCurrent");
        QTest::addColumn<int>("power");
        QTest::newRow("before the angles") << "1.30" << 19 << 112;
        QTest::newRow("with the angles") << "1.31" << 31 << 124;
    }

    void quantities()
    {
        QFETCH(QString, firmware);
        QFETCH(int, voltageCurrent);
        QFETCH(int, power);
        Vtl15CclR35OperationProcessor processor;
        processor.setFirmwareSource([firmware] { return firmware; });
        QCOMPARE(processor.voltageCurrentHarmonicsQuantities(), voltageCurrent);
        QCOMPARE(processor.powerHarmonicsQuantities(), power);
        QCOMPARE(processor.interharmonicsQuantities(), 387);
    }

    void wireOrder()
    {
        using namespace Vtl15;
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_N | Wire_L1),
                 (QList<Wire>{Wire_L1, Wire_N}));
        QCOMPARE(Vtl15CclR35OperationProcessor::wiresOf(Wire_PE), QList<Wire>{});
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR35OperationProcessor)
#include "tst_vtl15cclr35operationprocessor.moc"
