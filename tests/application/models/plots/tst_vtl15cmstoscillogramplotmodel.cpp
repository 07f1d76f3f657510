// The oscillogram plot model: range and step of its dots, nothing for no dots, no pixels or a
// reversed range, a single dot found, and a long waveform reduced to at most four samples per
// pixel column that keep every column's highest and lowest value.

#include "Vtl15CmstOscillogramPlotModel.h"

#include "VtlTest.h"

#include <algorithm>
#include <cmath>

using namespace Vtl15;

namespace {

// A double near 1.7e18 can only step by 256, so positions of this size stay exact only as 64-bit
// integers.
constexpr qint64 kStart = 1700000000000000000;
constexpr qint64 kStepNs = 100000;

// One cycle takes about 511 dots (2π / 0.0123), so a column of about 100 dots holds a slope or a
// single turn, with lows and highs that differ from column to column.
QVector<Vtl15SmgrDot> sine(int count)
{
    QVector<Vtl15SmgrDot> dots;
    // The 64-bit step widens the product: at i = 99999 the offset is 9999900000, more than an int
    // holds.
    for (int i = 0; i < count; ++i)
        dots.append(Vtl15SmgrDot{kStart + i * kStepNs, 325.0 * std::sin(i * 0.0123)});
    return dots;
}

} // namespace

class TstVtl15CmstOscillogramPlotModel : public QObject
{
    Q_OBJECT

private slots:
    void rangeAndEmptyAnswers()
    {
        Vtl15CmstOscillogramPlotModel none(Vtl15CmgValueTypeWithUnit(), {});
        QCOMPARE(none.horizontalRange(), qMakePair(qint64(0), qint64(0)));
        QCOMPARE(none.resolution(), qint64(0));
        QVERIFY(none.data(0, 100, 10).isEmpty());

        Vtl15CmstOscillogramPlotModel one(Vtl15CmgValueTypeWithUnit(), {{kStart, 7.0}});
        QCOMPARE(one.resolution(), qint64(0));
        // The window is 20 units wide for 100 pixels, so a column width cut to an integer would be
        // 0; the dot must still be found.
        const QVector<Vtl15SmgrBoundedDot> found = one.data(kStart - 10, kStart + 10, 100);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), Vtl15SmgrBoundedDot::single(kStart, 7.0));

        Vtl15CmstOscillogramPlotModel wave(Vtl15CmgValueTypeWithUnit(), sine(10));
        // Ten dots span nine steps, 900000 units.
        QCOMPARE(wave.horizontalRange(), qMakePair(kStart, kStart + 9 * kStepNs));
        QCOMPARE(wave.resolution(), kStepNs);
        QVERIFY(wave.data(kStart, kStart + 9 * kStepNs, 0).isEmpty());
        QVERIFY(wave.data(kStart + 5, kStart, 10).isEmpty());
    }

    void longWaveformsAreReducedPerPixel()
    {
        const QVector<Vtl15SmgrDot> dots = sine(100000);
        Vtl15CmstOscillogramPlotModel model(Vtl15CmgValueTypeWithUnit(), dots);
        const qint64 first = dots.first().x;
        const qint64 last = dots.last().x;
        const unsigned pixels = 1000;
        const QVector<Vtl15SmgrBoundedDot> samples = model.data(first, last, pixels);
        // Columns are counted from position 0, not from the first dot. With a width of 9999900,
        // the first dot lies 1700 into its column and the last 1700 into the one 1000 further on,
        // so 1001 columns are touched and 4004 samples allowed.
        QVERIFY(samples.size() <= int(4 * (pixels + 1)));
        QVERIFY(samples.size() > int(pixels));
        // Every pixel column's extremes are among the samples.
        const quint64 bucket = quint64(double(last - first) / pixels);
        QMap<quint64, QPair<double, double>> extremes;
        for (const Vtl15SmgrDot& dot : dots) {
            const quint64 key = quint64(dot.x) / bucket;
            auto it = extremes.find(key);
            if (it == extremes.end())
                extremes.insert(key, qMakePair(dot.y, dot.y));
            else
                *it = qMakePair(std::min(it->first, dot.y), std::max(it->second, dot.y));
        }
        QMap<quint64, QPair<double, double>> sampled;
        for (const Vtl15SmgrBoundedDot& sample : samples) {
            const quint64 key = quint64(sample.position) / bucket;
            auto it = sampled.find(key);
            // Only lower is read, for the maximum too, so the check relies on a column's low and
            // high coming as separate dots.
            const double v = sample.lower.y;
            if (it == sampled.end())
                sampled.insert(key, qMakePair(v, v));
            else
                *it = qMakePair(std::min(it->first, v), std::max(it->second, v));
        }
        // The walk goes over the columns of the full waveform, so a column the reduction dropped
        // fails instead of being passed over.
        for (auto it = extremes.cbegin(); it != extremes.cend(); ++it) {
            QVERIFY(sampled.contains(it.key()));
            // Compared as floats, whose QCOMPARE is fuzzy, so values held in single precision
            // still match.
            QCOMPARE(float(sampled.value(it.key()).first), float(it->first));
            QCOMPARE(float(sampled.value(it.key()).second), float(it->second));
        }
    }
};

VTL_TEST_MAIN(TstVtl15CmstOscillogramPlotModel)
#include "tst_vtl15cmstoscillogramplotmodel.moc"
