// ctest-labels: unit
// The R26 waveforms adapter: an oscillogram answer decoded from its bytes fills the waveform
// records of the mains wires with their samples, the sampling rate of the frame and the measured
// frequency; wires the mains system lacks, and currents without clamps, stay cleared.
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26DataCluster.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CtmR26OscillogramGet.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;
using Oscillogram = Vtl15CmmR26OscillogramValues;

namespace {

constexpr int kPhases = int(Wire_L1 | Wire_L2 | Wire_L3);
constexpr int kSamples = 512; // two periods of 256

// The "Oo" answer for voltages and currents of L1 to L3 in 16-bit samples: scales 2 and 0.5,
// every sample of the wire k-th voltage block (k+1) x 10, of its current block (k+1) x 4; so the
// voltages read 20, 40, 60 V and the currents 2, 4, 6 A.
Oscillogram decodedOscillogram()
{
    // The answer itself carries just scales and samples, no list of channels. The request
    // therefore has to name them, and it is handed to the telegram before the answer is decoded.
    Oscillogram asked;
    asked.setChannels(Oscillogram::Quantity_Voltage, kPhases);
    asked.setChannels(Oscillogram::Quantity_Current, kPhases);
    // The header is two little-endian floats, the voltage scale at byte 0 and the current scale at
    // byte 4. With six blocks of 512 two-byte samples the payload comes to 8 + 6 x 1024 = 6152
    // bytes.
    QByteArray payload(8, '\0');
    qToLittleEndian(2.0f, reinterpret_cast<uchar*>(payload.data()));
    qToLittleEndian(0.5f, reinterpret_cast<uchar*>(payload.data() + 4));
    // All voltage blocks come before the current blocks, L1 to L3 within each. L2's voltage is
    // stored as 20 and reads 20 x 2 = 40 V; its current is stored as 8 and reads 8 x 0.5 = 4 A.
    for (int step : {10, 4}) {
        for (int k = 1; k <= 3; ++k) {
            QByteArray block(kSamples * 2, '\0');
            for (int i = 0; i < kSamples; ++i)
                qToLittleEndian(quint16(k * step), reinterpret_cast<uchar*>(block.data() + 2 * i));
            payload += block;
        }
    }
    Vtl15CtmR26OscillogramGet telegram;
    telegram.setOscillogram(asked);
    // The checksum covers the scales as well as the samples and follows them. A failure stops the
    // program, because the QtTest checks return without a value and cannot be used in a function
    // that returns one.
    if (telegram.setAnswer(payload + Vtl15CmgR26CrcCalculator().calculate(payload)) != Status_Ok)
        qFatal("oscillogram answer not decoded");
    return telegram.oscillogram();
}

Vtl15CclR26DataCluster cluster(const Oscillogram& oscillogram, float frequency)
{
    Vtl15CclR26DataCluster data;
    data.setOscillogram(oscillogram);
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(kPhases);
    Vtl15CmmR26TotalValues totals;
    // Quantity 5 of the totals carries the measured frequency. A NaN passed in here stands for a
    // frequency not yet measured.
    totals.setQuantity(5, frequency);
    phase.setTotalValues(totals);
    data.updatePhase(phase);
    return data;
}

// What one wire's record must hold after the adapter ran. A count of 0 means cleared, and the
// sample value beside it is then not compared.
struct WireExpected
{
    Wire wire;
    int voltageSamples;
    float voltage; // first sample; NaN: none expected
    int currentSamples;
    float current;
    double currentRate;
};

} // namespace

// Lets a test data column carry this list. The macro has to stand at global scope, hence after the
// unnamed namespace.
Q_DECLARE_METATYPE(QList<WireExpected>)

class TstVtl15CalR26Waveforms : public QObject
{
    Q_OBJECT

    FakeGeneralAnalyzer m_analyzer;

    Vtl15CpsGeneral& general()
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
            .general();
    }
    Vtl15CplWaveforms& model()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    }
    // Clamps are restored first, as an earlier row may have cleared them. They are removed again
    // only after the mains type is set, which the settings still notice through the analyzer
    // pointer.
    void prepare(int mains, bool clamps)
    {
        m_analyzer.clamps = {{0, {0, 1, 2, 5}}, {1, {0, 1, 2, 5}}};
        general().setAnalyzer(&m_analyzer);
        general().setMainsType(quint8(mains));
        if (!clamps)
            m_analyzer.clamps.clear();
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            // Stale values that the adapter must clear.
            model().data(wire).setVoltageSamples(QVector<float>(4, 1.0f));
            model().data(wire).setCurrentSamples(QVector<float>(4, 1.0f));
            // A rate of 1.0 makes the expected 0.0 meaningful: it can come only from the adapter
            // clearing the record.
            model().data(wire).setCurrentSamplingRate(1.0);
        }
    }

private slots:
    void samplesFollowMainsAndClamps_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("clamps");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QList<WireExpected>>("wires");
        const float none = std::nanf("");
        // 12800 is 50 Hz x 256 samples per period. It follows the nominal frequency of the frame,
        // not the measured 49.9 Hz, which would give 12774.4.
        QTest::newRow("wye with N, clamps: every phase with both")
            << 3 << true << QStringList()
            << QList<WireExpected>{{Wire_L1, kSamples, 20.0f, kSamples, 2.0f, 12800.0},
                                   {Wire_L2, kSamples, 40.0f, kSamples, 4.0f, 12800.0},
                                   {Wire_L3, kSamples, 60.0f, kSamples, 6.0f, 12800.0}};
        // Delta still fills the records of the single wires with voltages; without clamps their
        // current samples and current rate must be cleared.
        QTest::newRow("no clamps: voltages only")
            << 4 << false << QStringList()
            << QList<WireExpected>{{Wire_L1, kSamples, 20.0f, 0, none, 0.0},
                                   {Wire_L3, kSamples, 60.0f, 0, none, 0.0}};
        // The answer does contain L3, so an empty L3 record shows that the mains type decides and
        // not the data received.
        QTest::newRow("split phase: L3 cleared")
            << 2 << true << QStringList()
            << QList<WireExpected>{{Wire_L2, kSamples, 40.0f, kSamples, 4.0f, 12800.0},
                                   {Wire_L3, 0, none, 0, none, 0.0}};
        QTest::newRow("Aron: no wire, all cleared")
            << 6 << true << QStringList{"Value not handled in switch: "}
            << QList<WireExpected>{{Wire_L1, 0, none, 0, none, 0.0},
                                   {Wire_L2, 0, none, 0, none, 0.0}};
    }
    void samplesFollowMainsAndClamps()
    {
        QFETCH(int, mains);
        QFETCH(bool, clamps);
        QFETCH(QStringList, warnings);
        QFETCH(QList<WireExpected>, wires);
        prepare(mains, clamps);
        const Vtl15CclR26DataCluster data = cluster(decodedOscillogram(), 49.9f);
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Waveforms, data),
                 Status_Ok);
        for (const WireExpected& expected : wires) {
            const Vtl15CplWaveformsData& wire = model().data(expected.wire);
            QCOMPARE(wire.voltageSamples().size(), expected.voltageSamples);
            QCOMPARE(wire.currentSamples().size(), expected.currentSamples);
            if (expected.voltageSamples > 0) {
                QCOMPARE(wire.voltageSamples().first(), expected.voltage);
                QCOMPARE(wire.voltageSamplingRate(), 12800.0);
                // The expected value is the float widened to double. The literal 49.9 as a double
                // differs from it by more than QCOMPARE tolerates.
                QCOMPARE(wire.frequency(), double(49.9f));
            } else {
                QCOMPARE(wire.voltageSamplingRate(), 0.0);
                QCOMPARE(wire.frequency(), 0.0);
            }
            // The voltage check reads the first sample and this one the last, so together they
            // touch both ends of a decoded block.
            if (expected.currentSamples > 0)
                QCOMPARE(wire.currentSamples().last(), expected.current);
            // Compared in all cases, as the expected rate is 0.0 where no current is given.
            QCOMPARE(wire.currentSamplingRate(), expected.currentRate);
        }
    }

    void samplingRateFollowsFrequencyAndFrame_data()
    {
        QTest::addColumn<int>("frequencyCode");
        QTest::addColumn<int>("frameType");
        QTest::addColumn<double>("rate");
        // The rate is nominal frequency times samples per period: 50 x 128 = 6400 and 60 x 256 =
        // 15360. Frame types 1 and 2 both have 256 per period and differ in the sample width.
        QTest::newRow("50 Hz, 128 per period") << 0 << 0 << 6400.0;
        QTest::newRow("50 Hz, 256 bytes per period") << 0 << 1 << 12800.0;
        QTest::newRow("60 Hz, 256 words per period") << 1 << 2 << 15360.0;
        QTest::newRow("60 Hz, 128 per period") << 1 << 0 << 7680.0;
    }
    void samplingRateFollowsFrequencyAndFrame()
    {
        QFETCH(int, frequencyCode);
        QFETCH(int, frameType);
        QFETCH(double, rate);
        prepare(1, true);
        // This frame holds no samples, so the rate must come from the frequency code and frame
        // type alone. The measured 60 Hz is passed in all rows and must not matter: code 0 with
        // type 0 gives 6400, not 7680.
        Oscillogram oscillogram;
        oscillogram.setFrequency(quint8(frequencyCode));
        oscillogram.setFrameType(frameType);
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Waveforms,
                                                      cluster(oscillogram, 60.0f)),
                 Status_Ok);
        QCOMPARE(model().data(Wire_L1).voltageSamplingRate(), rate);
        QCOMPARE(model().data(Wire_L1).currentSamplingRate(), rate);
    }

    // Before any phase answer the frequency is no value: the wire's frequency stays unset.
    void missingFrequencyStaysUnset()
    {
        prepare(1, true);
        QCOMPARE(Vtl15CalR26::programAdapters().adapt(Vtl15Imo::Operation_Waveforms,
                                                      cluster(decodedOscillogram(), std::nanf(""))),
                 Status_Ok);
        // The samples must arrive in full although the frequency is missing; NaN is turned into
        // the model's unset value 0.0 and not passed on.
        QCOMPARE(model().data(Wire_L1).voltageSamples().size(), kSamples);
        QCOMPARE(model().data(Wire_L1).frequency(), 0.0);
    }
};

VTL_TEST_MAIN(TstVtl15CalR26Waveforms)
#include "tst_vtl15calr26waveforms.moc"
