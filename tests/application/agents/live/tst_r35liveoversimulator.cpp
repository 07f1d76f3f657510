// ctest-labels: integration
// ctest-links: vtl_simulator
// The R35 live adapters behind the live handler, against the simulator's analyzer frame in and
// frame out: what the views get from the known synthetic signal for each live kind.
#include "AnalyzerInstallationCorrectness.h"
#include "R35LiveFixture.h"
#include "SimLiveSignal.h"
#include "SimulatedR35Processor.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotWaveforms.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
namespace Signal = Vtl::SimLiveSignal;

namespace {

// The bound is inclusive. A NaN on either side makes the comparison false, so a value the live
// model lacks fails the check instead of slipping through.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

// One slot walks through four live kinds on one fixture. Each step hands an operation to the
// handler with process(), sends the matching request, and then reads the live model that the
// adapters filled; a request before its process() would not carry that step's wires and options.
class TstR35LiveOverSimulator : public QObject
{
    Q_OBJECT

private slots:
    void liveKindsOfTheSignal()
    {
        // Declared before the fixture, which gets its address, so it is destroyed after the
        // fixture.
        SimulatedR35Processor analyzer(
            SimulatedR35Processor::identity(QStringLiteral("OQT-R35"), QStringLiteral("1.31")));
        R35LiveFixture fixture(false, &analyzer);
        fixture.setPoint(3);
        Vtl15Cpl& live = R35LiveFixture::live();

        Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, true, false);
        QCOMPARE(fixture.handler->process(measurements), Status_Ok);
        QCOMPARE(fixture.handler->requestMeasurements(), Status_Ok);
        // The first index picks the quantity and the second the column: (0, 1) is the voltage of
        // L2, while frequency and temperature are read from column 7 of rows 2 and 63.
        const Vtl15CplMeasurementsData& table = live.measurements().data();
        QVERIFY2(near(table.value(0, 1), Signal::voltageRms(Wire_L2), 0.05),
                 qPrintable(QString::number(table.value(0, 1))));
        QVERIFY(near(table.value(2, 7), Signal::kFrequencyHz, 0.01));
        QVERIFY(near(table.value(63, 7), Signal::kTemperatureCelsius, 0.01));

        Vtl15CmotPhasor phasor(Wire_L1 | Wire_L2 | Wire_L3, true);
        QCOMPARE(fixture.handler->process(phasor), Status_Ok);
        QCOMPARE(fixture.handler->requestPhasor(), Status_Ok);
        const Vtl15CplPhasorData& phasors = live.phasor().data();
        // The signal gives angles in degrees and the model holds radians, so 120 degrees must read
        // about 2.094. The tolerance of 0.01 rad is about 0.57 degrees. near() does not wrap, so
        // an angle a full turn off fails.
        const double radians = M_PI / 180.0;
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            QVERIFY2(near(phasors.value(Vtl15CplPhasorData::Measure_VoltageAngle, wire),
                          Signal::voltageAngleDegrees(wire) * radians, 0.01),
                     qPrintable(QString::number(
                         phasors.value(Vtl15CplPhasorData::Measure_VoltageAngle, wire))));
            QVERIFY(near(phasors.value(Vtl15CplPhasorData::Measure_CurrentAngle, wire),
                         Signal::currentAngleDegrees(wire) * radians, 0.01));
        }
        // The simulated installation is correct in every part.
        using Result = Vtl::AnalyzerInstallationCorrectness;
        const Result setup = Result::fromBlock(phasors.probesSetup());
        for (int code : {setup.voltageRms(), setup.currentRms(), setup.currentSum(),
                         setup.voltagePhi(), setup.currentPhi(), setup.frequency()})
            QCOMPARE(code, int(Result::Correctness_Correct));

        // The tab state of L1 is set before the request, with the same table mode 0 that the
        // operation gets.
        live.harmonics().user(Wire_L1).setActivity(true);
        live.harmonics().user(Wire_L1).setTableMode(0);
        Vtl15CmotHarmonics harmonics(Wire_L1, 0);
        QCOMPARE(fixture.handler->process(harmonics), Status_Ok);
        QCOMPARE(fixture.handler->requestHarmonics(), Status_Ok);
        // The pair (1, 0) asks for percentages of the fundamental. The index is the harmonic
        // order, so 51 elements are DC and orders 1 to 50, and element 1 is the fundamental
        // against itself, 100 %. A ratio of 0.05 would read 5 here.
        const QVector<float> ofFundamental = live.harmonics().data(Wire_L1).voltageHarmonics(1, 0);
        QCOMPARE(ofFundamental.size(), 51);
        QVERIFY(near(ofFundamental.at(1), 100.0, 0.01));
        QVERIFY2(near(ofFundamental.at(3), 100.0 * Signal::kVoltageThirdHarmonicRatio, 0.05),
                 qPrintable(QString::number(ofFundamental.at(3))));
        QVERIFY(near(live.harmonics().data(Wire_L1).currentHarmonics(1, 0).at(5),
                     100.0 * Signal::kCurrentFifthHarmonicRatio, 0.05));

        // At 10240 samples a second, 410 samples span about 40 ms, which is two periods at 50 Hz
        // (409.6 rounded up).
        Vtl15CmotWaveforms waveforms(Wire_L1 | Wire_N, true, 3);
        QCOMPARE(fixture.handler->process(waveforms), Status_Ok);
        QCOMPARE(fixture.handler->requestWaveforms(), Status_Ok);
        const Vtl15CplWaveformsData& wave = live.waveforms().data(Wire_L1);
        QCOMPARE(wave.voltageSamplingRate(), 10240.0);
        QCOMPARE(wave.voltageSamples().size(), 410);
        QCOMPARE(wave.currentSamples().size(), 410);
        QVERIFY(near(wave.frequency(), Signal::kFrequencyHz, 0.01));
    }
};

VTL_TEST_MAIN(TstR35LiveOverSimulator)
#include "tst_r35liveoversimulator.moc"
