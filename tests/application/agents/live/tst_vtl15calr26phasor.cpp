// ctest-labels: unit
// The R26 phasor adapter: each listed measure of a mains wire reads its own value of the phasor
// record, currents and the angle between voltage and current only with clamps, and the voltage
// and current asymmetry always come from the latest phase record.
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using Data = Vtl15CplPhasorData;

namespace {

// Phasor values 1 to 15 (L1 1-5, L2 6-10, L3 11-15, each wire's five in measure order); the
// totals' symmetrical components 3, 4, 8 and 9 as 0.3, 0.4, 0.8 and 0.9.
Vtl15CclR26DataCluster cluster()
{
    Vtl15CclR26DataCluster data;
    Vtl15CmmR26Phasor phasor;
    QVector<float> values;
    // Whole numbers as values let the test compare exactly and tell from a wrong result which
    // place in the record it was read from.
    for (int i = 1; i <= Vtl15CmmR26Phasor::kValueCount; ++i)
        values << float(i);
    phasor.setValues(values);
    data.setPhasor(phasor);
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(int(Wire_L1 | Wire_L2 | Wire_L3));
    Vtl15CmmR26TotalValues totals;
    // Components 3 and 4 are expected back as the zero and negative sequence asymmetry of the
    // voltage, 8 and 9 as those of the current. Four distinct values expose a swap of sequence or
    // of quantity.
    for (int component : {3, 4, 8, 9})
        totals.setIngredient(component, float(component) / 10.0f);
    phase.setTotalValues(totals);
    data.updatePhase(phase);
    return data;
}

} // namespace

// The rows share one analyzer and the application's live mode object, so the test sets clamps,
// analyzer and mains type anew for each row.
class TstVtl15CalR26Phasor : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

    // Measurement point 1 of the remote settings: what the test changes here is what steers the
    // adapter.
    Vtl15CpsGeneral& general()
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
            .general();
    }
    // Refers to the model that the adapter fills, so it has to be read after adapt().
    const Data& data()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor().data();
    }

private slots:
    void measuresFollowMainsAndClamps_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("clamps");
        QTest::addColumn<QStringList>("warnings");
        // Per wire L1, L2, L3 the first value of the wire in the record, or 0 for none; per
        // measure whether it is given.
        QTest::addColumn<QList<int>>("wireBase");
        QTest::addColumn<QList<bool>>("measures");
        QTest::newRow("wye with N, clamps: five measures of three wires")
            << 3 << true << QStringList() << QList<int>{1, 6, 11}
            << QList<bool>{true, true, true, true, true};
        // Measures 0 and 1 need no current. The other three are the current's two and the angle
        // between voltage and current, which must be empty without clamps.
        QTest::newRow("no clamps: voltage magnitude and angle only")
            << 5 << false << QStringList() << QList<int>{1, 6, 11}
            << QList<bool>{true, true, false, false, false};
        QTest::newRow("single phase: L1 only") << 1 << true << QStringList() << QList<int>{1, 0, 0}
                                               << QList<bool>{true, true, true, true, true};
        // The base 0 outweighs the measures, so all fifteen values must be empty although clamps
        // are present. The asymmetry checks at the end of the test still apply to this row.
        QTest::newRow("Aron: no wire, asymmetry still given")
            << 7 << true << QStringList{"Value not handled in switch: "} << QList<int>{0, 0, 0}
            << QList<bool>{true, true, true, true, true};
    }
    void measuresFollowMainsAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(bool, clamps);
        QFETCH(QStringList, warnings);
        QFETCH(QList<int>, wireBase);
        QFETCH(QList<bool>, measures);
        // Assigned for each row because a row without clamps empties the map. Clearing it after
        // setMainsType() still counts, since general() was handed a pointer to this same analyzer.
        m_analyzer.clamps = {{0, {0, 1, 2, 5}}, {1, {0, 1, 2, 5}}};
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        if (!clamps)
            m_analyzer.clamps.clear();
        // Registered before adapt() runs, as a message is matched only if it comes later. An
        // announced warning that stays away fails the row.
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Phasor, cluster()),
                 Status_Ok);
        const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3};
        for (int w = 0; w < wires.size(); ++w) {
            for (int measure = 0; measure < Data::kMeasureCount; ++measure) {
                const float value = data().value(measure, wires.at(w));
                const QString where = QStringLiteral("wire %1 measure %2: %3")
                                          .arg(int(wires.at(w)))
                                          .arg(measure)
                                          .arg(double(value));
                // The expected number is the wire's base plus the measure: L2 starts at 6, so its
                // measure 2 must read 8. Where a wire or measure is not given, the model must hold
                // NaN and not zero, which would look like a reading.
                if (wireBase.at(w) > 0 && measures.at(measure))
                    QVERIFY2(value == float(wireBase.at(w) + measure), qPrintable(where));
                else
                    QVERIFY2(std::isnan(value), qPrintable(where));
            }
        }
        // The record has no values for N, so N stays empty even in the wye system with neutral.
        QVERIFY(std::isnan(data().value(Data::Measure_Voltage, Wire_N)));
        // These four hold for all rows, also without clamps: the current asymmetry comes from the
        // phase record's totals and does not depend on the clamps here.
        QCOMPARE(data().voltageAsymmetry(Data::AsymmetryCoefficient_NegativeSequence), 0.4f);
        QCOMPARE(data().voltageAsymmetry(Data::AsymmetryCoefficient_ZeroSequence), 0.3f);
        QCOMPARE(data().currentAsymmetry(Data::AsymmetryCoefficient_NegativeSequence), 0.9f);
        QCOMPARE(data().currentAsymmetry(Data::AsymmetryCoefficient_ZeroSequence), 0.8f);
    }
};

VTL_TEST_MAIN(TstVtl15CalR26Phasor)
#include "tst_vtl15calr26phasor.moc"
