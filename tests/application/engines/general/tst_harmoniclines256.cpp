// The bit-reversal permutation (pairs, fixed points, both forms applied twice, refused counts)
// and the 256-point spectrum of known signals: amplitudes and phases of cosines, sines, a
// constant and a sum of harmonics.

#include "BitReversal.h"
#include "HarmonicLines256.h"

#include "VtlTest.h"

#include <cmath>
#include <vector>

using namespace Vtl15;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTolerance = 1e-9;

std::vector<double> counting(int n)
{
    std::vector<double> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        values[size_t(i)] = i;
    return values;
}

} // namespace

class TestHarmonicLines256 : public QObject
{
    Q_OBJECT

private slots:
    void bitReversalPairs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reversed");
        const int pairs[][2] = {{1, 128}, {2, 64}, {3, 192},   {4, 32},  {5, 160}, {6, 96},
                                {7, 224}, {0, 0},  {255, 255}, {24, 24}, {36, 36}, {128, 1}};
        for (const auto& pair : pairs)
            QTest::addRow("%d", pair[0]) << pair[0] << pair[1];
    }

    void bitReversalPairs()
    {
        QFETCH(int, index);
        QFETCH(int, reversed);
        std::vector<double> real = counting(256);
        std::vector<double> imaginary(256, 5.0);
        QVERIFY(bitReversePermuteReal(256, real.data(), imaginary.data()));
        QCOMPARE(real[size_t(index)], double(reversed));
        // The imaginary parts are cleared whatever they held, the last one too.
        for (double value : imaginary)
            QCOMPARE(value, 0.0);
        std::vector<double> complexImaginary = counting(256);
        std::vector<double> complexReal = counting(256);
        QVERIFY(bitReversePermuteComplex(256, complexReal.data(), complexImaginary.data()));
        QCOMPARE(complexImaginary[size_t(index)], double(reversed));
        QCOMPARE(complexReal[size_t(index)], double(reversed));
    }

    void bitReversalTwiceRestores()
    {
        std::vector<double> real = counting(256);
        std::vector<double> imaginary = counting(256);
        bitReversePermuteComplex(256, real.data(), imaginary.data());
        bitReversePermuteComplex(256, real.data(), imaginary.data());
        QCOMPARE(real, counting(256));
        QCOMPARE(imaginary, counting(256));
        bitReversePermuteReal(256, real.data(), imaginary.data());
        bitReversePermuteReal(256, real.data(), imaginary.data());
        QCOMPARE(real, counting(256));
        QCOMPARE(imaginary, std::vector<double>(256, 0.0));

        std::vector<double> two = {1.0, 2.0};
        std::vector<double> twoImaginary = {3.0, 4.0};
        QVERIFY(bitReversePermuteReal(2, two.data(), twoImaginary.data()));
        QCOMPARE(two, (std::vector<double>{1.0, 2.0}));
        QCOMPARE(twoImaginary, (std::vector<double>{0.0, 0.0}));
    }

    void bitReversalRefusesCountsThatAreNoPowerOfTwo_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {-4, 0, 1, 3, 6, 12, 100, 255})
            QTest::addRow("%d", n) << n;
    }

    void bitReversalRefusesCountsThatAreNoPowerOfTwo()
    {
        QFETCH(int, n);
        std::vector<double> real = counting(qMax(n, 1));
        std::vector<double> imaginary(size_t(qMax(n, 1)), 7.0);
        QVERIFY(!bitReversePermuteReal(n, real.data(), imaginary.data()));
        QVERIFY(!bitReversePermuteComplex(n, real.data(), imaginary.data()));
        QCOMPARE(real, counting(qMax(n, 1)));
        QCOMPARE(imaginary, std::vector<double>(size_t(qMax(n, 1)), 7.0));
    }

    void spectrumOfKnownSignals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("bin");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("phase");
        QTest::newRow("cos, bin 1") << 0 << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("cos, bin 255") << 0 << 255 << 1.0 << 0.0 << 0.0;
        QTest::newRow("cos, bin 2") << 0 << 2 << 0.0 << 0.0 << 0.0;
        QTest::newRow("sin, bin 1") << 1 << 1 << 0.0 << -1.0 << -kPi / 2;
        QTest::newRow("constant, bin 0") << 2 << 0 << 2.0 << 0.0 << 0.0;
        QTest::newRow("constant, bin 7") << 2 << 7 << 0.0 << 0.0 << 0.0;
        QTest::newRow("sin, bin 255") << 1 << 255 << 0.0 << 1.0 << kPi / 2;
        QTest::newRow("alternating, bin 128") << 3 << 128 << 2.0 << 0.0 << 0.0;
        QTest::newRow("alternating, bin 1") << 3 << 1 << 0.0 << 0.0 << 0.0;
        QTest::newRow("zeros, bin 0") << 4 << 0 << 0.0 << 0.0 << 0.0;
        // The last bin below the Nyquist bin still carries the amplitude and phase of its cosine.
        QTest::newRow("3 cos at 60 degrees, bin 127")
            << 5 << 127 << 1.5 << 3 * std::sqrt(3.0) / 2 << kPi / 3;
        // A unit impulse one sample late turns bin k by -2 pi k / 256: a quarter turn at 64.
        QTest::newRow("late impulse, bin 64") << 6 << 64 << 0.0 << -1.0 / 128 << -kPi / 2;
    }

    void spectrumOfKnownSignals()
    {
        QFETCH(int, signal);
        QFETCH(int, bin);
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(double, phase);
        double real[256];
        double imaginary[256];
        double phases[256];
        for (int n = 0; n < 256; ++n) {
            const double angle = 2 * kPi * n / 256;
            real[n] = signal == 0 ? std::cos(angle)
                : signal == 1     ? std::sin(angle)
                : signal == 2     ? 1.0
                : signal == 3     ? (n % 2 ? -1.0 : 1.0)
                : signal == 5     ? 3 * std::cos(2 * kPi * 127 * n / 256 + kPi / 3)
                : signal == 6     ? (n == 1 ? 1.0 : 0.0)
                                  : 0.0;
            // Whatever the imaginary parts hold on entry is not part of the samples.
            imaginary[n] = signal >= 5 ? std::nan("") : 99.0;
        }
        spectrum256(real, imaginary);
        phases256(real, imaginary, phases);
        QVERIFY2(std::fabs(real[bin] - re) < kTolerance, qPrintable(QString::number(real[bin])));
        QVERIFY2(std::fabs(imaginary[bin] - im) < kTolerance,
                 qPrintable(QString::number(imaginary[bin])));
        if (std::hypot(re, im) > 0 || signal == 4)
            QVERIFY(std::fabs(phases[bin] - phase) < kTolerance);
    }

    void spectrumOfHarmonics()
    {
        // Fundamental 230 at 30 degrees, 5th harmonic 11.5 at -60 degrees, 7th 4 at 90 degrees,
        // and a mean of 0.25.
        const struct
        {
            int bin;
            double amplitude;
            double phase;
        } harmonics[] = {{1, 230.0, kPi / 6}, {5, 11.5, -kPi / 3}, {7, 4.0, kPi / 2}};
        double real[256];
        double imaginary[256];
        double phases[256];
        for (int n = 0; n < 256; ++n) {
            real[n] = 0.25;
            for (const auto& h : harmonics)
                real[n] += h.amplitude * std::cos(2 * kPi * h.bin * n / 256 + h.phase);
        }
        spectrum256(real, imaginary);
        phases256(real, imaginary, phases);
        QVERIFY(std::fabs(real[0] - 0.5) < 1e-9);
        for (const auto& h : harmonics) {
            QVERIFY(std::fabs(std::hypot(real[h.bin], imaginary[h.bin]) - h.amplitude) < 1e-9);
            QVERIFY(std::fabs(phases[h.bin] - h.phase) < 1e-9);
        }
        QVERIFY(std::hypot(real[3], imaginary[3]) < 1e-9);
    }
};

VTL_TEST_MAIN_CORE(TestHarmonicLines256)
#include "tst_harmoniclines256.moc"
