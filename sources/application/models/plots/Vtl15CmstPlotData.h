#pragma once

#include "Vtl15SmgrBoundedDot.h"

#include <QtCore/QVector>

#include <atomic>

namespace Vtl15 {

// Time stamps and float series of a plot, with the range query that reduces any number of
// samples to at most four per pixel column (first, minimum, maximum, last). A value class; the
// containers are implicitly shared, so copies are cheap. Filled once, then read from any thread.
class Vtl15CmstPlotData
{
public:
    // period: the sampling period in position units; 0 turns the per-pixel reduction off.
    explicit Vtl15CmstPlotData(qint64 period = 0);
    Vtl15CmstPlotData(const Vtl15CmstPlotData& other);
    Vtl15CmstPlotData& operator=(const Vtl15CmstPlotData& other);
    virtual ~Vtl15CmstPlotData() = default;

    // Replaces times and series; nothing changes when either is empty or a series does not hold
    // one value per time stamp.
    void setData(const QVector<qint64>& times, const QVector<QVector<float>>& series);
    // The same, with the lowest and highest value (NaN passed over) of every series as its
    // writer found them while it filled them: a range query over every time stamp answers its
    // single sample from them instead of walking the series again. Taken only when they hold one
    // value per series.
    void setData(const QVector<qint64>& times, const QVector<QVector<float>>& series,
                 const QVector<float>& lowest, const QVector<float>& highest);

    qint64 period() const { return m_period; }
    const QVector<qint64>& times() const { return m_times; }
    const QVector<QVector<float>>& series() const { return m_series; }

    // The samples of a series between from and to, with the sample before from and the first at
    // or after to. Empty without time stamps; one all-zero sample for a series index not below
    // seriesCount (or not stored) or to before from; one sample of the span's lowest and highest
    // value at its last time stamp for a pixel count of 1; at most four samples per bucket of
    // (to - from) / pixelCount when that is at least four periods, else every sample.
    QVector<Vtl15SmgrBoundedDot> sampleRange(unsigned seriesIndex, qint64 from, qint64 to,
                                             unsigned pixelCount, unsigned seriesCount) const;
    // The rows that range queries have walked so far (the binary searches and the answers from
    // the writer's bounds not counted); read from any thread.
    quint64 rowsRead() const { return m_rowsRead.load(std::memory_order_relaxed); }

private:
    // setData's checks and replacement (the bounds dropped); false when nothing changed.
    bool replace(const QVector<qint64>& times, const QVector<QVector<float>>& series);
    // The first index in [first, last) whose time stamp is not less than the position.
    int lowerBound(int first, int last, qint64 position) const;
    // The index after the run of time stamps from first (before end) that lie within
    // [bucketFirst, bucketLast] as unsigned numbers; the time stamp at first does.
    int endOfBucket(int first, int end, quint64 bucketFirst, quint64 bucketLast) const;

    qint64 m_period = 0;
    QVector<qint64> m_times;
    QVector<QVector<float>> m_series;
    // Per series the lowest and highest value of all, when the writer gave them; else empty.
    QVector<float> m_lowest;
    QVector<float> m_highest;
    mutable std::atomic<quint64> m_rowsRead{0};
};

} // namespace Vtl15
