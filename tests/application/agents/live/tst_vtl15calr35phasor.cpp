// ctest-labels: unit
// The phasor adapter of the R35 family fed by real answer bytes (aggregate values, the 15-float
// phasor block, the 24-byte installation check): values of the mains wires only, current
// measures only with currents measured, the asymmetry ratios and the probes-setup block; a value
// the analyzer left out stays unset on its own; an answer of the wrong size is refused and the
// next poll goes on.
#include "AnalyzerInstallationCorrectness.h"
#include "R35LiveFixture.h"
#include "Vtl15CmotPhasor.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;
using Data = Vtl15CplPhasorData;

Q_DECLARE_METATYPE(QList<Vtl15::Wire>)

namespace {

// Per wire L1, L2, L3: voltage magnitude, voltage angle, current magnitude, current angle,
// relative angle (radians).
const QVector<float> kPhasor = {230.0f, 0.1f, 5.0f,   0.2f, 0.3f, 231.0f, 2.1f, 6.0f,
                                2.2f,   2.3f, 232.0f, 4.1f, 7.0f, 4.2f,   4.3f};

// The aggregate values block: frequency, then powers, energies, coefficients, voltage sequences
// and unbalances (zero before negative), the same for currents.
QByteArray aggregateAnswer()
{
    QVector<float> values(24, 0.0f);
    values[0] = 50.0f;
    values[17] = 0.5f; // voltage zero-sequence unbalance
    values[18] = 1.5f; // voltage negative-sequence unbalance
    values[22] = 2.5f; // current zero-sequence unbalance
    values[23] = 3.5f; // current negative-sequence unbalance
    return r35FloatBytes(values);
}

// The installation check: voltage RMS correct, current RMS incorrect, voltage angle cannot be
// determined, current angle correct, frequency correct, current sum not available.
QByteArray installationAnswer()
{
    QByteArray payload(24, '\0');
    payload[16] = 1;
    payload[17] = 2;
    payload[18] = 0;
    payload[19] = 1;
    payload[20] = 1;
    payload[23] = char(7);
    return payload;
}

} // namespace

class TstVtl15CalR35Phasor : public QObject
{
    Q_OBJECT

    Data& phasor() { return R35LiveFixture::live().phasor().data(); }

    Status poll(R35LiveFixture& fixture, bool currents)
    {
        Vtl15CmotPhasor operation(Wire_L1 | Wire_L2 | Wire_L3, currents);
        return fixture.handler->process(operation);
    }

    void queueAnswers(R35LiveFixture& fixture, const QVector<float>& values = kPhasor)
    {
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_AggregatePhase,
                            aggregateAnswer());
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Phasor, r35FloatBytes(values));
        fixture.answers.add(Consts::TelegramIdentifier_Settings_InstallationCorrectness,
                            installationAnswer());
    }

private slots:
    void valuesOfTheMainsWires_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("currents");
        QTest::addColumn<QList<Wire>>("filled");
        const QList<Wire> three = {Wire_L1, Wire_L2, Wire_L3};
        QTest::newRow("1 single phase") << 1 << true << QList<Wire>{Wire_L1};
        QTest::newRow("2 split phase") << 2 << true << QList<Wire>{Wire_L1, Wire_L2};
        for (int mains : {3, 4, 5, 8, 9, 10, 11, 12})
            QTest::addRow("%d three phases", mains) << mains << true << three;
        QTest::newRow("6 delta Aron: none") << 6 << true << QList<Wire>{};
        QTest::newRow("7 wye Aron: none") << 7 << true << QList<Wire>{};
        QTest::newRow("currents not measured") << 3 << false << three;
    }

    void valuesOfTheMainsWires()
    {
        QFETCH(int, mains);
        QFETCH(bool, currents);
        QFETCH(QList<Wire>, filled);
        R35LiveFixture fixture;
        fixture.setPoint(mains, currents);
        queueAnswers(fixture);
        QCOMPARE(poll(fixture, currents), Status_Ok);
        if (filled.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Value not handled in switch"));
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);

        const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3, Wire_N};
        for (int w = 0; w < wires.size(); ++w) {
            const Wire wire = wires.at(w);
            for (int measure = 0; measure < Data::kMeasureCount; ++measure) {
                // The record holds each wire's values in the order of the measures.
                const bool expected =
                    filled.contains(wire) && (currents || measure <= Data::Measure_VoltageAngle);
                const float value = expected ? kPhasor.at(w * 5 + measure) : kNoValue;
                QVERIFY2(sameValue(phasor().value(measure, wire), value),
                         qPrintable(QStringLiteral("measure %1 wire %2").arg(measure).arg(wire)));
            }
        }
        // Whatever the mains: the asymmetry ratios and the installation check.
        QCOMPARE(phasor().voltageAsymmetry(Data::AsymmetryCoefficient_NegativeSequence), 1.5f);
        QCOMPARE(phasor().voltageAsymmetry(Data::AsymmetryCoefficient_ZeroSequence), 0.5f);
        QCOMPARE(phasor().currentAsymmetry(Data::AsymmetryCoefficient_NegativeSequence), 3.5f);
        QCOMPARE(phasor().currentAsymmetry(Data::AsymmetryCoefficient_ZeroSequence), 2.5f);
        const auto setup = Vtl::AnalyzerInstallationCorrectness::fromBlock(phasor().probesSetup());
        using Result = Vtl::AnalyzerInstallationCorrectness;
        QCOMPARE(phasor().probesSetup().size(), Data::kProbesSetupSize);
        QCOMPARE(setup.voltageRms(), int(Result::Correctness_Correct));
        QCOMPARE(setup.currentRms(), int(Result::Correctness_Incorrect));
        QCOMPARE(setup.voltagePhi(), int(Result::Correctness_CannotDetermine));
        QCOMPARE(setup.currentPhi(), int(Result::Correctness_Correct));
        QCOMPARE(setup.frequency(), int(Result::Correctness_Correct));
        QCOMPARE(setup.currentSum(), int(Result::Correctness_NotAvailable));
    }

    // A value the analyzer did not give (NaN) leaves that cell alone unset.
    void aMissingValueLeavesOnlyItsCell()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        QVector<float> values = kPhasor;
        values[7] = kNoValue; // current magnitude of L2
        queueAnswers(fixture, values);
        QCOMPARE(poll(fixture, true), Status_Ok);
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);
        QVERIFY(std::isnan(phasor().value(Data::Measure_Current, Wire_L2)));
        QCOMPARE(phasor().value(Data::Measure_CurrentAngle, Wire_L2), 2.2f);
        QCOMPARE(phasor().value(Data::Measure_Current, Wire_L3), 7.0f);
    }

    // A phasor answer of 14 floats is refused: the poll fails, the store and the view keep the
    // last good answer, and the next poll adapts again.
    void aWrongSizeAnswerIsRefusedAndTheNextPollGoesOn()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_AggregatePhase,
                            aggregateAnswer());
        fixture.answers.add(Consts::TelegramIdentifier_Settings_InstallationCorrectness,
                            installationAnswer());
        QVector<float> later = kPhasor;
        later[0] = 240.0f;
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Phasor, r35FloatBytes(kPhasor));
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Phasor,
                            r35FloatBytes(kPhasor.mid(0, 14)));
        fixture.answers.add(Consts::TelegramIdentifier_Measurements_Phasor, r35FloatBytes(later));

        QCOMPARE(poll(fixture, true), Status_Ok);
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);
        // The short answer fails the poll; the driver's layers pass the status up without a
        // line each, for the operation's caller to tell once.
        QCOMPARE(poll(fixture, true), Status_SizeInvalid);
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);
        QCOMPARE(phasor().value(Data::Measure_Voltage, Wire_L1), 230.0f);
        QCOMPARE(poll(fixture, true), Status_Ok);
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);
        QCOMPARE(phasor().value(Data::Measure_Voltage, Wire_L1), 240.0f);
    }
};

VTL_TEST_MAIN(TstVtl15CalR35Phasor)
#include "tst_vtl15calr35phasor.moc"
