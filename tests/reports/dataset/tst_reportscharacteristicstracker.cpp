// The measurement uncertainties of the norm reports: the class and model look-ups with their
// exact names, the figures of each group, and the data set's two look-ups.

#include "VtlTest.h"

#include "ReportsCharacteristicsTracker.h"
#include "ReportsDataSet.h"

#include <QtTest/QtTest>

using namespace Reports;

// Looks up uncertainty records in three ways: by model name, by class code and through the data
// set. A look-up answers with a pointer into the tracker, and null means that there is no record,
// so a caller has to test it before reading figures. The model cases run from a table of names
// with the figures that differ between groups; the figures common to the found models are checked
// in the test body. Pointer comparisons then show which look-ups share one record.
class TstReportsCharacteristicsTracker : public QObject
{
    Q_OBJECT

private slots:
    void models_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("voltage");
        // One column serves both flicker figures, since the short and the long uncertainty are
        // equal in these records.
        QTest::addColumn<double>("flicker");
        QTest::newRow("R18") << "OQT-R18" << true << 0.5 << 10.0;
        QTest::newRow("R26") << "OQT-R26" << true << 0.5 << 10.0;
        QTest::newRow("R26K") << "OQT-R26K" << true << 0.5 << 10.0;
        QTest::newRow("R26Kx") << "OQT-R26Kx" << true << 0.5 << 10.0;
        QTest::newRow("R35") << "OQT-R35" << true << 0.1 << 5.0;
        QTest::newRow("R35M") << "OQT-R35M" << true << 0.1 << 5.0;
        QTest::newRow("R35W") << "OQT-R35W" << true << 0.1 << 5.0;
        QTest::newRow("R43") << "OQT-R43" << true << 0.1 << 5.0;
        // The figures of a row without a record are fillers: models() returns before it compares
        // them.
        QTest::newRow("R35B has none") << "OQT-R35B" << false << 0.0 << 0.0;
        QTest::newRow("R57 has none") << "OQT-R57" << false << 0.0 << 0.0;
        // This name differs from the accepted OQT-R26Kx only in the case of its last letter, so
        // the look-up must not fold case.
        QTest::newRow("letter case counts") << "OQT-R26KX" << false << 0.0 << 0.0;
    }
    void models()
    {
        QFETCH(QString, model);
        QFETCH(bool, found);
        QFETCH(double, voltage);
        QFETCH(double, flicker);
        const ReportsCharacteristicsTracker tracker;
        const ReportsAnalyzerCharacteristics* record = tracker.characteristicsForModel(model);
        // Comparing the null state with the flag covers both outcomes. A row that expects no
        // record ends just below, before the pointer is used.
        QCOMPARE(record != nullptr, found);
        if (!record)
            return;
        QCOMPARE(record->voltageUncertainty(), voltage);
        QCOMPARE(record->flickerShortUncertainty(), flicker);
        QCOMPARE(record->flickerLongUncertainty(), flicker);
        // Shared by every record.
        QCOMPARE(record->frequencyUncertainty(), 0.01);
        QCOMPARE(record->harmonicsTotalRange(), std::make_pair(1.0, 5.0));
        QCOMPARE(record->harmonicsLowRange(), std::make_pair(1.0, 0.05));
        QCOMPARE(record->harmonicsHighRange(), std::make_pair(1.0, 5.0));
        QCOMPARE(record->swellUncertainty(), 0.2);
        QCOMPARE(record->dipUncertainty(), 0.2);
        QCOMPARE(record->interruptionUncertainty(), 0.2);
    }

    void classes()
    {
        const ReportsCharacteristicsTracker tracker;
        const ReportsAnalyzerCharacteristics* a = tracker.characteristicsForClass(0);
        const ReportsAnalyzerCharacteristics* s = tracker.characteristicsForClass(1);
        // Both pointers are tested first, because the comparisons below read through them.
        QVERIFY(a && s);
        QCOMPARE(a->voltageUncertainty(), 0.1);
        QCOMPARE(a->unbalanceUncertainty(), 0.15);
        QCOMPARE(s->voltageUncertainty(), 0.5);
        QCOMPARE(s->unbalanceUncertainty(), 0.3);
        QCOMPARE(s->flickerShortUncertainty(), 10.0);
        // 0 and 1 are the class codes with a record; the neighbours on both sides give null.
        QVERIFY(!tracker.characteristicsForClass(2));
        QVERIFY(!tracker.characteristicsForClass(-1));
        // Each group has its own record, even with equal figures.
        QVERIFY(tracker.characteristicsForModel("OQT-R35") != a);
        // This compares addresses, not figures: both names must lead to the same record object.
        QCOMPARE(tracker.characteristicsForModel("OQT-R26"),
                 tracker.characteristicsForModel("OQT-R26Kx"));
    }

    void dataSetLookups()
    {
        const ReportsDataSet set;
        // The data set has two overloads. An integer is taken as a class code and a string as a
        // model name, and both give the figures seen from the tracker.
        QCOMPARE(set.analyzerCharacteristics(1)->voltageUncertainty(), 0.5);
        QCOMPARE(set.analyzerCharacteristics(QStringLiteral("OQT-R43"))->unbalanceUncertainty(),
                 0.15);
        QVERIFY(!set.analyzerCharacteristics(QStringLiteral("OQT-R57")));
    }
};

VTL_TEST_MAIN_CORE(TstReportsCharacteristicsTracker)
#include "tst_reportscharacteristicstracker.moc"
