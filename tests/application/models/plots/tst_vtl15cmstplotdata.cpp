// The plot data's range query: the samples of a span with one more on each side, the single
// sample of a pixel count of 1 (NaN when the span holds no value), the reduction to at most four
// samples per pixel bucket that keeps every bucket's minimum and maximum and never merges a gap
// marker with later values, and setData refusing series of the wrong length.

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

VTL_TEST_MAIN_CORE(TestPlotData)
#include "tst_vtl15cmstplotdata.moc"
