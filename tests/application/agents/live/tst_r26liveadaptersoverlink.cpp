// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_testfakes vtl_simulator
// The R26 live adapters behind a live handler that polls the simulated R26 analyzer on a
// pseudo-terminal: each tab's answers, decoded from the analyzer's bytes into the handler's
// cluster, reach the live-presentation model through the program's adapter set.

#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeModule.h"
#include "R26TestLink.h"
#include "SimLiveSignal.h"
#include "SimR26Live.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26.h"
#include "Vtl15CmotHarmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPhasor.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CtcR26ConnectionBegin.h"

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// The simulated identity, the fake module and the handler's module source all take this one
// string, so that the three sides name the same model.
const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 7;
namespace Signal = Vtl::SimLiveSignal;

// The model is a program-wide singleton, so values and user settings that one test writes are
// still there for the next one.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// The bound is inclusive: a tolerance of 0.0 asks for exact equality. A NaN on either side makes
// the comparison false, so a cell without a value fails instead of passing.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

// Takes the largest positive sample, not the largest magnitude. An empty vector gives 0, because
// the iterator that max_element returns for it must not be dereferenced.
float peakOf(const QVector<float>& samples)
{
    return samples.isEmpty() ? 0.0f : *std::max_element(samples.cbegin(), samples.cend());
}

} // namespace

// One simulator, link and handler serve all the tests. Each test calls execute() to poll the
// simulator and decode the answer into the handler's cluster, then the matching request method to
// pass it through the adapters, and finally reads the result from live(). Checking both statuses
// separately shows which of the two stages failed.
class TstR26LiveAdaptersOverLink : public QObject
{
    Q_OBJECT

private:
    // Holds the simulator's registry file. Members are destroyed in reverse order, so the
    // directory, declared first, goes after everything that is set up on it.
    QTemporaryDir m_ports;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
    std::unique_ptr<VtlTest::FakeModule> m_module;
    // Built on a raw pointer to the link, so it has to be destroyed before m_link.
    std::unique_ptr<Vtl15CclR26> m_handler;
    FakeGeneralAnalyzer m_analyzer;

private slots:
    // The order matters: the link needs the endpoint of a started simulator, and the handler needs
    // the link. A failed check returns at once, and Qt Test then runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_ports.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_ports.filePath(QStringLiteral("ports"));
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        // The connection begins with the PIN given to the simulated identity, before the handler
        // makes its first poll over the link.
        Vtl15CtcR26ConnectionBegin begin;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        begin.setPin(pin);
        QCOMPARE(m_link->process(&begin), Status_Ok);
        m_module = std::make_unique<VtlTest::FakeModule>(kModule, QStringLiteral("R26"));
        // The factory gets a plain pointer while m_module keeps ownership, so the module has to be
        // removed from the factory before it is destroyed.
        Vtl15CagModuleFactory::instance()->installModule(m_module.get());

        m_handler = std::make_unique<Vtl15CclR26>(m_link.get());
        // Fixed answers stand in for the program's connection state and model lookup; the polls
        // themselves still travel over the real link.
        m_handler->operationProcessor().setConnectionCheck([] { return true; });
        m_handler->operationProcessor().setModuleSource([] { return kModule; });
        m_handler->setLiveAdapter(&Vtl15CalR26::programAdapters());

        // A three-phase point with clamps, as read from the analyzer.
        Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                       ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
                                       .measurementPoint(live().statusData().currentPoint())
                                       .general();
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
        // The current, power and phase angle checks below count on a point with clamps, so a wrong
        // setup stops here rather than in each of them.
        QVERIFY(general.isClampsTypeAllowed());
        // The frequency of the phase answer, for the waveforms.
        Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2 | Wire_L3, true, false, false);
        // There is deliberately no requestMeasurements() after this: the answer only has to be in
        // the handler's cluster, where waveformsCarryTheSignal() depends on it for the frequency
        // it compares last.
        QCOMPARE(m_handler->execute(measurements), Status_Ok);
    }

    // Takes things down from the user to the used: the handler before the link it points to, and
    // the link before the simulator at its other end.
    void cleanupTestCase()
    {
        m_handler.reset();
        Vtl15CagModuleFactory::instance()->removeModule(m_module.get());
        m_link.reset();
        m_simulator->stop();
        m_simulator.reset();
    }

    // The oscillogram is the live signal's wave, harmonics included, at each resolution the
    // screen asks: its peaks are the crest factors times the RMS values, within a step of the
    // frame's sample scale (a byte frame must not wrap the 325 V peak).
    void waveformsCarryTheSignal_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<double>("samplingRate");
        QTest::addColumn<int>("sampleBytes");
        // The sampling rate is the samples per period times the signal's frequency: 6400 / 128 and
        // 12800 / 256 both give 50 periods a second, so the rows differ in resolution and sample
        // width, not in the signal.
        QTest::newRow("128 bytes a period") << 1 << 6400.0 << 1;
        QTest::newRow("256 shorts a period") << 3 << 12800.0 << 2;
    }

    void waveformsCarryTheSignal()
    {
        QFETCH(int, resolution);
        QFETCH(double, samplingRate);
        QFETCH(int, sampleBytes);
        // The largest positive value of a signed sample. Full scale divided by it is one
        // quantisation step, about 258 times finer for shorts than for bytes.
        const double largestSample = sampleBytes == 1 ? 127.0 : 32767.0;
        Vtl15CmotWaveforms poll(Wire_L1 | Wire_L2 | Wire_L3, true, resolution);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestWaveforms(), Status_Ok);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            const Vtl15CplWaveformsData& data = live().waveforms().data(wire);
            QCOMPARE(data.voltageSamplingRate(), samplingRate);
            // The model is expected to hold two periods: 6400 / 50 * 2 = 256 samples in the first
            // row, 512 in the second.
            const int samples = int(samplingRate / Signal::kFrequencyHz) * 2;
            QCOMPARE(data.voltageSamples().size(), samples);
            QCOMPARE(data.currentSamples().size(), samples);
            const double voltagePeak = Signal::voltageCrestFactor(wire) * Signal::voltageRms(wire);
            const double currentPeak = Signal::currentCrestFactor(wire) * Signal::currentRms(wire);
            // Allows one quantisation step and a small fixed margin, so the short samples are held
            // to a much tighter limit than the bytes.
            QVERIFY2(near(peakOf(data.voltageSamples()), voltagePeak,
                          Vtl::SimR26Live::kVoltageFullScalePeakV / largestSample + 0.05),
                     qPrintable(QString::number(peakOf(data.voltageSamples()))));
            QVERIFY2(near(peakOf(data.currentSamples()), currentPeak,
                          Vtl::SimR26Live::kCurrentFullScalePeakA / largestSample + 0.005),
                     qPrintable(QString::number(peakOf(data.currentSamples()))));
            QCOMPARE(data.frequency(), Signal::kFrequencyHz);
        }
    }

    // The shared values the time plot draws: each phase's RMS voltage and current.
    void timePlotCarriesTheRmsValues()
    {
        Vtl15CmotTimePlot poll(Wire_L1 | Wire_L2 | Wire_L3, true);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestTimeplot(), Status_Ok);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            const Vtl15CplTimePlotData& data = live().timePlot().data(wire);
            // Checked first because last() needs a container that is not empty.
            QVERIFY(data.count() > 0);
            QVERIFY(near(data.voltageSamples().last(), Signal::voltageRms(wire), 0.01));
            QVERIFY(near(data.currentSamples().last(), Signal::currentRms(wire), 0.001));
        }
    }

    // The fundamentals' phasors: 230 V and 5 A, voltages at 0, -120 and +120 degrees, currents
    // 30 degrees behind, all in radians as the analyzer gives them; a balanced system.
    void phasorCarriesTheSignal()
    {
        Vtl15CmotPhasor poll(Wire_L1 | Wire_L2 | Wire_L3, true);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestPhasor(), Status_Ok);
        const Vtl15CplPhasorData& data = live().phasor().data();
        const double radians = M_PI / 180.0;
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            // No angle needs wrapping: the currents come out at -30, -150 and +90 degrees. For L2
            // the voltage is at about -2.094 rad and the current at about -2.618 rad, which leaves
            // 0.524 rad, or 30 degrees, for the angle between them.
            const double voltageAngle = Signal::voltageAngleDegrees(wire) * radians;
            QVERIFY(near(data.value(Vtl15CplPhasorData::Measure_Voltage, wire), 230.0, 1e-3));
            QVERIFY2(near(data.value(Vtl15CplPhasorData::Measure_VoltageAngle, wire), voltageAngle,
                          1e-5),
                     qPrintable(QString::number(
                         data.value(Vtl15CplPhasorData::Measure_VoltageAngle, wire))));
            QVERIFY(near(data.value(Vtl15CplPhasorData::Measure_Current, wire), 5.0, 1e-5));
            QVERIFY(near(data.value(Vtl15CplPhasorData::Measure_CurrentAngle, wire),
                         voltageAngle - 30.0 * radians, 1e-5));
            QVERIFY(
                near(data.value(Vtl15CplPhasorData::Measure_AngleUI, wire), 30.0 * radians, 1e-5));
        }
        for (int coefficient : {int(Vtl15CplPhasorData::AsymmetryCoefficient_NegativeSequence),
                                int(Vtl15CplPhasorData::AsymmetryCoefficient_ZeroSequence)}) {
            // QCOMPARE's tolerance for floats is relative, so against 0.0f it accepts nothing but
            // an exact zero.
            QCOMPARE(data.voltageAsymmetry(coefficient), 0.0f);
            QCOMPARE(data.currentAsymmetry(coefficient), 0.0f);
        }
    }

    // The measurement table of the three-phase point with currents: a cell of each group, by
    // row and column (0-2 the phases, 4-6 the line voltages, 7 the whole system).
    void measurementsCarryTheSignal_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        const double cos30 = std::cos(30.0 * M_PI / 180.0);
        QTest::newRow("U L1") << 0 << 0 << Signal::voltageRms(Wire_L1) << 0.01;
        QTest::newRow("U L3") << 0 << 2 << Signal::voltageRms(Wire_L3) << 0.01;
        QTest::newRow("U DC L2") << 1 << 1 << 0.0 << 0.0;
        // Uses the 230 V fundamental, not the phase RMS value: the 5 % third harmonic is in phase
        // in all three phases of a balanced system and cancels between two of them. That gives
        // about 398.37 V; the phase RMS value would give about 398.87 V, far outside the
        // tolerance.
        QTest::newRow("U L2-3") << 0 << 5 << std::sqrt(3.0) * 230.0 << 0.01;
        QTest::newRow("f") << 2 << 7 << Signal::kFrequencyHz << 0.0;
        QTest::newRow("f L2") << 2 << 1 << Signal::kFrequencyHz << 0.0;
        QTest::newRow("I L2") << 3 << 1 << Signal::currentRms(Wire_L2) << 1e-4;
        // The voltage's harmonic is of order 3 and the current's of order 5, so only the
        // fundamentals give active power: 230 * 5 * cos 30° is about 995.9 W a phase and 2987.8 W
        // in total.
        QTest::newRow("P L1") << 5 << 0 << 230.0 * 5.0 * cos30 << 0.01;
        QTest::newRow("P total") << 5 << 7 << 3.0 * 230.0 * 5.0 * cos30 << 0.1;
        QTest::newRow("S L3") << 8 << 2 << Signal::apparentPowerVa(Wire_L3) << 0.01;
        QTest::newRow("EP+ absolute") << 26 << 0 << 230.0 * 5.0 * cos30 << 0.01;
        QTest::newRow("EP- absolute") << 27 << 7 << 0.0 << 0.0;
        // The three phases are loaded alike, so the ratio of L1 also holds for the whole system.
        QTest::newRow("PF total") << 33 << 7
                                  << Signal::activePowerW(Wire_L1)
                / Signal::apparentPowerVa(Wire_L1)
                                  << 1e-5;
        QTest::newRow("cos phi L1") << 34 << 0 << cos30 << 1e-5;
        QTest::newRow("tan phi L2") << 35 << 1 << std::tan(30.0 * M_PI / 180.0) << 1e-5;
        QTest::newRow("THD U of the fundamental") << 40 << 0 << 5.0 << 1e-4;
        QTest::newRow("THD I of the fundamental") << 41 << 1 << 10.0 << 1e-4;
        // The same distortion against a larger base: 5 / sqrt(1 + 0.05²) is about 4.994 %, which
        // the tolerance keeps apart from the 5 % of the fundamental.
        QTest::newRow("THD U of the RMS value")
            << 42 << 2 << Signal::voltageThdOfRmsPercent(Wire_L3) << 1e-4;
        QTest::newRow("CF U") << 48 << 0 << Signal::voltageCrestFactor(Wire_L1) << 1e-5;
        QTest::newRow("CF I") << 49 << 2 << Signal::currentCrestFactor(Wire_L3) << 1e-5;
        QTest::newRow("Pst") << 50 << 0 << Signal::kShortTermFlicker << 1e-6;
        QTest::newRow("U1") << 54 << 7 << 230.0 << 1e-3;
        QTest::newRow("U2/U1") << 56 << 7 << 0.0 << 0.0;
        QTest::newRow("I1") << 59 << 7 << 5.0 << 1e-5;
    }

    void measurementsCarryTheSignal()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // Each data row polls afresh, this time with N among the wires, so no row depends on what
        // an earlier one left in the cluster.
        Vtl15CmotMeasurements poll(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N, true, false, false);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestMeasurements(), Status_Ok);
        const float value = live().measurements().data().value(row, column);
        QVERIFY2(near(value, expected, tolerance), qPrintable(QString::number(value)));
    }

    // The voltage-and-current preset of the active wires: the orders, their shares of the
    // fundamental and of the RMS value, the DC element, the distortions and the fundamental's
    // angle; the inactive L2 keeps no values.
    void harmonicsOfTheActiveWires()
    {
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            // Activity and table mode are set before the request, and the poll below asks for the
            // same two wires and the same preset 0.
            live().harmonics().user(wire).setActivity(wire != Wire_L2);
            live().harmonics().user(wire).setTableMode(0);
        }
        Vtl15CmotHarmonics poll(Wire(int(Wire_L1 | Wire_L3)), 0);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestHarmonics(), Status_Ok);
        const Vtl15CplHarmonicsData& l3 = live().harmonics().data(Wire_L3);
        // The index is the order: element 0 is DC, followed by orders 1 to 50. The size check also
        // gives the zero checks below their meaning, since value() returns 0 past the end.
        QCOMPARE(l3.voltageHarmonics(0, 0).size(), 51);
        QCOMPARE(l3.voltageHarmonics(0, 0).value(0), 0.0f);
        QVERIFY(near(l3.voltageHarmonics(0, 0).value(1), 230.0, 1e-3));
        // The first argument selects absolute values (0) or percentages (1), the second the base
        // of the percentage: the fundamental (0) or the RMS value (1). The fundamental is thus 100
        // % of itself but only about 99.88 % of the RMS value.
        QVERIFY(near(l3.voltageHarmonics(1, 0).value(1), 100.0, 1e-4));
        QVERIFY(near(l3.voltageHarmonics(1, 0).value(3), 5.0, 1e-4));
        QCOMPARE(l3.voltageHarmonics(1, 0).value(5), 0.0f);
        QVERIFY(near(l3.voltageHarmonics(1, 1).value(1),
                     100.0 * 230.0 / Signal::voltageRms(Wire_L3), 1e-3));
        QVERIFY(near(l3.currentHarmonics(1, 0).value(5), 10.0, 1e-4));
        QCOMPARE(l3.currentHarmonics(1, 0).value(3), 0.0f);
        QVERIFY(near(l3.currentHarmonics(0, 0).value(1), 5.0, 1e-5));
        QVERIFY(near(l3.thdU(0), 5.0, 1e-4));
        QVERIFY(near(l3.thdI(0), 10.0, 1e-4));
        QVERIFY(near(l3.kFactor(), Signal::currentKFactor(Wire_L3), 1e-5));
        // In degrees here, while the phasor data gives the same angle in radians.
        QVERIFY(near(l3.phaseUI().value(1), 30.0, 1e-3));
        QVERIFY(near(l3.cosPhi().value(1), std::cos(30.0 * M_PI / 180.0), 1e-5));
        QVERIFY(near(live().harmonics().data(Wire_L1).voltageHarmonics(1, 0).value(3), 5.0, 1e-4));
        // value() gives 0 for a missing element, so a NaN proves that the element exists and is
        // marked as having no value.
        QVERIFY(std::isnan(live().harmonics().data(Wire_L2).voltageHarmonics(0, 0).value(1)));
        QCOMPARE(m_handler->requestInterharmonics(), Status_NotSupported);
    }

    // The power preset: only the fundamental carries power, the harmonics share no order.
    void harmonicPowersOfTheFundamental()
    {
        live().harmonics().user(Wire_L1).setActivity(true);
        // The table mode has to match the preset in the poll, here 1 for the powers.
        live().harmonics().user(Wire_L1).setTableMode(1);
        Vtl15CmotHarmonics poll(Wire_L1, 1);
        QCOMPARE(m_handler->execute(poll), Status_Ok);
        QCOMPARE(m_handler->requestHarmonics(), Status_Ok);
        const Vtl15CplHarmonicsData& l1 = live().harmonics().data(Wire_L1);
        QVERIFY(near(l1.activePowerHarmonics().value(1), Signal::activePowerW(Wire_L1), 0.01));
        QVERIFY(
            near(l1.reactivePowerHarmonics().value(1), Signal::reactivePowerVar(Wire_L1), 0.01));
        QCOMPARE(l1.activePowerHarmonics().value(3), 0.0f);
        QCOMPARE(l1.activePowerHarmonics().value(5), 0.0f);
        // Puts the shared model back to the voltage-and-current preset. A failed check above
        // returns before this, which is why harmonicsOfTheActiveWires() sets the mode itself.
        live().harmonics().user(Wire_L1).setTableMode(0);
    }
};

VTL_TEST_MAIN(TstR26LiveAdaptersOverLink)
#include "tst_r26liveadaptersoverlink.moc"
