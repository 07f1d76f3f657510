// The answers about recorded data that the features of a recording's analyzer gives.

#include "VtlTest.h"

#include "ModelModules.h"
#include "RecordedDataFeatures.h"
#include "Vtl15CmgModelCatalogue.h"

#include "Vtl15CpsGeneral.h"

using namespace Vtl15;

// Checks which first and last order a recording's settings give for a measure type, depending on
// analyzer model, firmware and stored order. Qt Test runs initTestCase first, so the program
// models are installed before a row looks one up by name. orderRanges_data then fills the table,
// and orderRanges runs once per row with a fresh settings object, so no row inherits values from
// another.
class TstRecordedDataFeatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installProgramModels(false); }
    void orderRanges_data();
    void orderRanges();
};

void TstRecordedDataFeatures::orderRanges_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("R18 fifty with its firmware") << "OQT-R18"
                                                 << "1.19" << 50 << 15 << 1 << 50;
    // Differs from the row above in firmware alone: one step below 1.19, the stored 50 is answered
    // with 40.
    QTest::newRow("R18 fifty below its firmware") << "OQT-R18"
                                                  << "1.18" << 50 << 15 << 1 << 40;
    // A stored 65 falls back to 40 although the firmware is 1.19, so the stored value is not
    // simply passed through.
    QTest::newRow("R18 sixty-five") << "OQT-R18"
                                    << "1.19" << 65 << 16 << 1 << 40;
    QTest::newRow("R18 forty") << "OQT-R18"
                               << "1.19" << 40 << 17 << 1 << 40;
    // The R18 simulator keeps the R18's rule.
    QTest::newRow("R18P fifty below its firmware") << "OQT-R18P"
                                                   << "1.18" << 50 << 15 << 1 << 40;
    // The pair -1, -1 is a different answer from the 0, 0 of a measure without orders.
    QTest::newRow("R18 interharmonics") << "OQT-R18"
                                        << "1.19" << 50 << 29 << -1 << -1;
    // The stored 40 does not limit this model: the answer still ends at 50.
    QTest::newRow("R35 harmonics") << "OQT-R35"
                                   << "1.50" << 40 << 19 << 1 << 50;
    QTest::newRow("R35 interharmonics") << "OQT-R35"
                                        << "1.50" << 50 << 30 << 0 << 50;
    QTest::newRow("R57 interharmonics") << "OQT-R57"
                                        << "1.50" << 50 << 29 << 0 << 40;
    QTest::newRow("measure 20 has no orders") << "OQT-R35"
                                              << "1.50" << 50 << 20 << 0 << 0;
    // An unknown model answers 0, 0, the same as a measure without orders.
    QTest::newRow("no installed model") << "OQT-R82"
                                        << "1.50" << 50 << 15 << 0 << 0;
}

void TstRecordedDataFeatures::orderRanges()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(int, stored);
    QFETCH(int, measure);
    QFETCH(int, first);
    QFETCH(int, last);
    Vtl15CpsGeneral general;
    general.setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
    general.setFirmwareVersion(firmware);
    general.setHarmonicsOrder(stored);
    QCOMPARE(isR18Settings(general), model.startsWith(QLatin1String("OQT-R18")));
    QCOMPARE(orderRangeForMeasureType(general, measure), qMakePair(first, last));
}

QTEST_GUILESS_MAIN(TstRecordedDataFeatures)
#include "tst_recordeddatafeatures.moc"
