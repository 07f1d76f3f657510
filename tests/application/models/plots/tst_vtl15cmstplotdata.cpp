// The plot data's range query: the samples of a span with one more on each side, the single
// sample of a pixel count of 1 (NaN when the span holds no value), the reduction to at most four
// samples per pixel bucket that keeps every bucket's minimum and maximum and never merges a gap
// marker with later values, setData refusing series of the wrong length, and the bounds its writer
// took answering a pixel count of 1 over every time stamp.

#include "Vtl15CmstPlotData.h"

#include "VtlTest.h"

#include <QtCore/QMap>

#include <algorithm>
#include <cmath>

using namespace Vtl15;
using Dots = QVector<Vtl15SmgrBoundedDot>;

namespace {

// Time stamps first, first + step, ... with the values given.
Vtl15CmstPlotData plotData(qint64 period, qint64 first, qint64 step, const QVector<float>& values)
{
    QVector<qint64> times;
    for (int i = 0; i < values.size(); ++i)
        times.append(first + i * step);
    Vtl15CmstPlotData data(period);
    data.setData(times, {values});
    return data;
}

QVector<float> ramp(int count)
{
    QVector<float> values;
    for (int i = 0; i < count; ++i)
        values.append(float(i));
    return values;
}

Dots singles(const QVector<QPair<qint64, double>>& samples)
{
    Dots dots;
    for (const auto& sample : samples)
        dots.append(Vtl15SmgrBoundedDot::single(sample.first, sample.second));
    return dots;
}

} // namespace

class TestPlotData : public QObject
{
    Q_OBJECT

private slots:
    void samplesOfASpan_data();
    void samplesOfASpan();
    void reductionKeepsEveryBucketsExtremes();
    void setDataRefusesUnevenSeries();
    void writersBoundsAnswerTheWholeSpan();
};

void TestPlotData::samplesOfASpan_data()
{
    QTest::addColumn<qint64>("period");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<unsigned>("series");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<unsigned>("pixels");
    QTest::addColumn<Dots>("dots");
    // Ten time stamps 100, 110, ... 190 holding 0 ... 9, unless a row says otherwise.
    const QVector<float> ten = ramp(10);
    QTest::newRow("no time stamps")
        << qint64(10) << QVector<float>{} << 0u << qint64(0) << qint64(1000) << 10u << Dots{};
    QTest::newRow("series index equal to the series count")
        << qint64(10) << ten << 1u << qint64(0) << qint64(1000) << 10u << Dots{{}};
    QTest::newRow("to before from")
        << qint64(10) << ten << 0u << qint64(150) << qint64(140) << 10u << Dots{{}};
    QTest::newRow("both before the first time stamp")
        << qint64(10) << ten << 0u << qint64(0) << qint64(50) << 10u << singles({{100, 0}});
    QTest::newRow("inside one period: a sample on each side")
        << qint64(10) << ten << 0u << qint64(121) << qint64(129) << 100u
        << singles({{120, 2}, {130, 3}});
    QTest::newRow("whole span without reduction")
        << qint64(0) << QVector<float>{3, 1, 2} << 0u << qint64(100) << qint64(120) << 1000u
        << singles({{100, 3}, {110, 1}, {120, 2}});
    QTest::newRow("pixel count 1: lowest and highest at the last time stamp")
        << qint64(10) << QVector<float>{NAN, 5, 2, 7} << 0u << qint64(100) << qint64(130) << 1u
        << Dots{{{130, 2}, {130, 7}, 0, 130}};
    QTest::newRow("pixel count 1 over gaps only")
        << qint64(10) << QVector<float>{NAN, NAN} << 0u << qint64(100) << qint64(110) << 1u
        << Dots{{{110, NAN}, {110, NAN}, 0, 110}};
}

void TestPlotData::samplesOfASpan()
{
    QFETCH(qint64, period);
    QFETCH(QVector<float>, values);
    QFETCH(unsigned, series);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(unsigned, pixels);
    QFETCH(Dots, dots);
    const Vtl15CmstPlotData data = plotData(period, 100, 10, values);
    QCOMPARE(data.sampleRange(series, from, to, pixels, 1), dots);
}

void TestPlotData::reductionKeepsEveryBucketsExtremes()
{
    // 10,000 samples one unit apart, 100 pixels: buckets of 100 samples.
    QVector<float> values;
    for (int i = 0; i < 10000; ++i)
        values.append(float(std::sin(i * 0.37) * 100 + (i % 7)));
    const Vtl15CmstPlotData data = plotData(1, 0, 1, values);
    const Dots dots = data.sampleRange(0, 0, 10000, 100, 1);
    QVERIFY(dots.size() <= 400);
    QMap<qint64, QVector<double>> perBucket;
    for (const Vtl15SmgrBoundedDot& dot : dots)
        perBucket[dot.position / 100].append(dot.lower.y);
    QCOMPARE(perBucket.size(), 100);
    for (qint64 b = 0; b < 100; ++b) {
        const QVector<float> bucket = values.mid(int(b * 100), 100);
        QVERIFY(perBucket[b].size() <= 4);
        QVERIFY(perBucket[b].contains(*std::min_element(bucket.cbegin(), bucket.cend())));
        QVERIFY(perBucket[b].contains(*std::max_element(bucket.cbegin(), bucket.cend())));
    }

    // Time stamps at uneven steps, buckets of several sizes: each bucket keeps its first, last,
    // lowest and highest sample and no more than four, in time order.
    QVector<qint64> unevenTimes;
    QVector<float> unevenValues;
    const int steps[] = {1, 2, 7, 1, 3, 40};
    for (qint64 t = 0, i = 0; i < 3000; t += steps[i % 6], ++i) {
        unevenTimes.append(t);
        unevenValues.append(float(std::cos(double(i) * 0.11) * 50 + double(i % 5)));
    }
    Vtl15CmstPlotData uneven(1);
    uneven.setData(unevenTimes, {unevenValues});
    const qint64 last = unevenTimes.last();
    for (unsigned pixels : {7u, 33u, 100u, 1000u}) {
        const quint64 width = quint64(double(last) / double(pixels));
        QMap<quint64, QVector<int>> buckets;
        for (int i = 0; i < unevenTimes.size(); ++i)
            buckets[quint64(unevenTimes[i]) / width].append(i);
        const Dots reduced = uneven.sampleRange(0, 0, last, pixels, 1);
        QMap<quint64, QVector<qint64>> kept;
        for (int k = 0; k < reduced.size(); ++k) {
            QVERIFY(k == 0 || reduced[k].position > reduced[k - 1].position);
            kept[quint64(reduced[k].position) / width].append(reduced[k].position);
        }
        QCOMPARE(kept.size(), buckets.size());
        for (auto b = buckets.cbegin(); b != buckets.cend(); ++b) {
            const QVector<int>& rows = b.value();
            const QVector<qint64>& times = kept[b.key()];
            QVERIFY(times.size() <= 4);
            int low = rows.first();
            int high = rows.first();
            for (int i : rows) {
                low = unevenValues[i] < unevenValues[low] ? i : low;
                high = unevenValues[i] > unevenValues[high] ? i : high;
            }
            for (int i : {rows.first(), rows.last(), low, high})
                QVERIFY2(times.contains(unevenTimes[i]), qPrintable(QString::number(i)));
        }
    }

    // A NaN at 5 ends its bucket: first, maximum and the gap marker, then a bucket of its own
    // from 6 (buckets of 10 units).
    QVector<float> gapped = ramp(20);
    gapped[5] = NAN;
    const Vtl15CmstPlotData withGap = plotData(1, 0, 1, gapped);
    QCOMPARE(withGap.sampleRange(0, 0, 20, 2, 1),
             singles({{0, 0}, {4, 4}, {5, NAN}, {6, 6}, {9, 9}, {10, 10}, {19, 19}}));
    // Time stamps three units apart in buckets of ten: a bucket ends at its last position, not
    // at a time stamp.
    QCOMPARE(plotData(1, 0, 3, ramp(10)).sampleRange(0, 0, 30, 3, 1),
             singles({{0, 0}, {9, 3}, {12, 4}, {18, 6}, {21, 7}, {27, 9}}));
    // Of equal extremes (0 and -0 among them) the earliest is kept (buckets of 10 units).
    const QVector<float> ties{3, 1, 7, 1, 7, 2, 2, 2, 2, 2, 0, -0.0f, 4, 4, -0.0f, 0, 1, 1, 1, 1};
    QCOMPARE(plotData(1, 0, 1, ties).sampleRange(0, 0, 20, 2, 1),
             singles({{0, 3}, {1, 1}, {2, 7}, {9, 2}, {10, 0}, {12, 4}, {19, 1}}));
    // Without four periods per bucket every sample comes back.
    QCOMPARE(plotData(4, 0, 1, gapped).sampleRange(0, 0, 20, 2, 1).size(), 20);
}

void TestPlotData::setDataRefusesUnevenSeries()
{
    Vtl15CmstPlotData data = plotData(10, 100, 10, ramp(3));
    data.setData({1, 2, 3}, {{1, 2, 3}, {1, 2}});
    data.setData({}, {});
    QCOMPARE(data.times(), (QVector<qint64>{100, 110, 120}));
    QCOMPARE(data.series(), (QVector<QVector<float>>{ramp(3)}));
}

void TestPlotData::writersBoundsAnswerTheWholeSpan()
{
    // Bounds unlike the values show which answer is given: over every time stamp the writer's,
    // without a walk; over a part a walk; bounds of another number of series are not taken.
    const QVector<qint64> times{100, 110, 120, 130};
    const QVector<float> values{3, NAN, 1, 2};
    Vtl15CmstPlotData data(10);
    data.setData(times, {values}, {-5}, {50});
    const quint64 before = data.rowsRead();
    QCOMPARE(data.sampleRange(0, 100, 130, 1, 1),
             Dots{(Vtl15SmgrBoundedDot{{130, -5}, {130, 50}, 0, 130})});
    QCOMPARE(data.rowsRead(), before);
    QCOMPARE(data.sampleRange(0, 115, 130, 1, 1),
             Dots{(Vtl15SmgrBoundedDot{{130, 1}, {130, 2}, 0, 130})});
    QCOMPARE(data.rowsRead(), before + 3);

    data.setData(times, {values}, {-5, 0}, {50, 0});
    QCOMPARE(data.sampleRange(0, 100, 130, 1, 1),
             Dots{(Vtl15SmgrBoundedDot{{130, 1}, {130, 3}, 0, 130})});
    // New series without bounds drop the old ones.
    data.setData(times, {values}, {-5}, {50});
    data.setData(times, {values});
    QCOMPARE(data.sampleRange(0, 100, 130, 1, 1),
             Dots{(Vtl15SmgrBoundedDot{{130, 1}, {130, 3}, 0, 130})});
    // Series refused keep the bounds of those held.
    data.setData(times, {values}, {-5}, {50});
    data.setData({1, 2}, {values}, {0}, {0});
    QCOMPARE(data.sampleRange(0, 100, 130, 1, 1),
             Dots{(Vtl15SmgrBoundedDot{{130, -5}, {130, 50}, 0, 130})});
}

VTL_TEST_MAIN_CORE(TestPlotData)
#include "tst_vtl15cmstplotdata.moc"
