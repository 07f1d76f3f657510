// The RMS calculator: start offsets at the zero crossing of the fundamental (cosine and sine
// shifted by 10.5 samples, negated), the number of windows and their values and time keys, too
// few samples, and samples holding NaN.

#include "Vtl15CelRmsCalculator.h"

#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr qint64 kFirstKey = 17000000000000;
// Three keys a sample, so a result stepping by sample index instead of by key would not match.
constexpr qint64 kSampleKeys = 3;

// One period is 256 samples. The half-sample shift puts the zero crossings between two samples:
// the sine's at 10.5 and the cosine's a quarter period later, at 74.5, so no sample is exactly
// zero.
Vtl15SmgrDots wave(int count, double amplitude, bool sine)
{
    Vtl15SmgrDots samples;
    for (int n = 0; n < count; ++n) {
        const double angle = 2 * kPi * (n - 10.5) / 256;
        samples.append(
            {kFirstKey + kSampleKeys * n, amplitude * (sine ? std::sin(angle) : std::cos(angle))});
    }
    return samples;
}

} // namespace

class TestRmsCalculator : public QObject
{
    Q_OBJECT

private slots:
    // The offset is the sample just before the first crossing, 10 or 74, and neither the amplitude
    // nor the direction of the crossing changes it.
    void startOffsets_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<bool>("sine");
        QTest::addColumn<int>("offset");
        QTest::newRow("cosine") << 1.0 << false << 74;
        QTest::newRow("negated cosine") << -1.0 << false << 74;
        QTest::newRow("sine") << 325.0 << true << 10;
        QTest::newRow("negated sine") << -325.0 << true << 10;
    }

    void startOffsets()
    {
        QFETCH(double, amplitude);
        QFETCH(bool, sine);
        QFETCH(int, offset);
        QCOMPARE(Vtl15CelRmsCalculator::startOffset(wave(256, amplitude, sine)), offset);
    }

    // The offset 74 leaves 182 samples, fewer than the 256 one window needs.
    void cosineOfOnePeriodGivesNoWindow()
    {
        QCOMPARE(Vtl15CelRmsCalculator::rmsSeries(wave(256, 1.0, false)).size(), 0);
    }

    // With offset 10, 502 samples remain; 502 / 128 rounds down to 3, less 1 gives 2 windows of
    // 256 samples, overlapping by half.
    void windowsOfASine()
    {
        const double amplitude = 325.0;
        const Vtl15SmgrDots dots = Vtl15CelRmsCalculator::rmsSeries(wave(512, amplitude, true));
        QCOMPARE(dots.size(), 2);
        // Windows start at samples 10 and 138; each dot carries its last sample's key.
        QCOMPARE(dots.at(0).x, kFirstKey + kSampleKeys * (10 + 255));
        QCOMPARE(dots.at(1).x, kFirstKey + kSampleKeys * (138 + 255));
        for (const Vtl15SmgrDot& dot : dots)
            QVERIFY(std::fabs(dot.y - amplitude / std::sqrt(2.0)) < 1e-9);
        const Vtl15SmgrDots longer = Vtl15CelRmsCalculator::rmsSeries(wave(2048, 1.0, true));
        // (2048 - 10) / 128 rounds down to 15, so there are 14 windows, 128 samples or 384 keys
        // apart.
        QCOMPARE(longer.size(), (2048 - 10) / 128 - 1);
        for (int i = 1; i < longer.size(); ++i)
            QCOMPARE(longer.at(i).x - longer.at(i - 1).x, 128 * kSampleKeys);
    }

    // The number of windows at its edges: ((count - offset) / 128, rounded down) - 1. The
    // cosine shifted by -63.5 samples crosses zero at 0.5 (offset 0), the one shifted by 63.5 at
    // 127.5 (offset 127).
    void windowCountsAtTheEdges_data()
    {
        // A window takes 256 samples and the next starts 128 later, so two need 384. From offset
        // 127, 382 samples leave 255, one too few, and 383 leave exactly 256.
        QTest::addColumn<double>("shift");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("windows");
        QTest::newRow("one period from the first sample") << -63.5 << 256 << 0 << 1;
        QTest::newRow("one sample short of two windows") << -63.5 << 383 << 0 << 1;
        QTest::newRow("two windows from the first sample") << -63.5 << 384 << 0 << 2;
        QTest::newRow("late crossing, one sample short of a window") << 63.5 << 382 << 127 << 0;
        QTest::newRow("late crossing, one window") << 63.5 << 383 << 127 << 1;
    }

    void windowCountsAtTheEdges()
    {
        QFETCH(double, shift);
        QFETCH(int, count);
        QFETCH(int, offset);
        QFETCH(int, windows);
        Vtl15SmgrDots samples;
        for (int n = 0; n < count; ++n)
            samples.append({kFirstKey + kSampleKeys * n, std::cos(2 * kPi * (n - shift) / 256)});
        QCOMPARE(Vtl15CelRmsCalculator::startOffset(samples), offset);
        const Vtl15SmgrDots dots = Vtl15CelRmsCalculator::rmsSeries(samples);
        QCOMPARE(dots.size(), windows);
        for (int i = 0; i < dots.size(); ++i) {
            QCOMPARE(dots.at(i).x, kFirstKey + kSampleKeys * (offset + 128 * i + 255));
            QVERIFY(std::fabs(dots.at(i).y - 1 / std::sqrt(2.0)) < 1e-9);
        }
    }

    void tooFewSamples()
    {
        // Has to stand before the call, and its text must match the warning to the letter: an
        // expected message that does not come fails the test.
        QTest::ignoreMessage(QtWarningMsg, "not enougth samples to calculate rms");
        QCOMPARE(Vtl15CelRmsCalculator::rmsSeries(wave(255, 1.0, true)).size(), 0);
        // The sine crosses zero at 10.5 in these 100 samples too, but with less than one period
        // the offset stays 0.
        QCOMPARE(Vtl15CelRmsCalculator::startOffset(wave(100, 1.0, true)), 0);
    }

    void samplesHoldingNaNStartAtZero()
    {
        Vtl15SmgrDots samples = wave(600, 1.0, true);
        // Sample 3 lies before the crossing at 10.5. With offset 0 the first window covers samples
        // 0 to 255 and takes in the NaN, so its value is NaN; from offset 10 it would miss it.
        samples[3].y = qQNaN();
        QCOMPARE(Vtl15CelRmsCalculator::startOffset(samples), 0);
        const Vtl15SmgrDots dots = Vtl15CelRmsCalculator::rmsSeries(samples);
        QCOMPARE(dots.size(), 600 / 128 - 1);
        QVERIFY(qIsNaN(dots.first().y));
    }
};

VTL_TEST_MAIN_CORE(TestRmsCalculator)
#include "tst_vtl15celrmscalculator.moc"
