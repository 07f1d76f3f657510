#pragma once

#include "Vtl15SmgrBoundedDot.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Vtl15 {

// A coarse picture of a time plot's rows, what the first screen and every zoom coarser than the
// rows draw instead of reading every row: per level, the rows grouped by time into spans of a
// fixed number of row periods (aligned at time 0), and per group and series the lowest, highest
// and mean value (NaN passed over; NaN for a series without a value in the group). A pure
// function of the rows; a value class, read from any thread once made.
class Vtl15CmstRowOverview
{
public:
    // One level: the start of every group that holds a row, ascending, and per series (series
    // after series) the group's lowest values, then the highest ones, then the means; none of
    // them while the level is not loaded. They lie in one block, in the order of its stored form,
    // so that a stored level is loaded by one copy of its bytes.
    struct Level
    {
        qint64 span = 0;
        int groups = 0;
        int series = 0;
        QByteArray data;
        bool isLoaded() const { return groups > 0 && !data.isEmpty(); }
        const qint64* starts() const { return reinterpret_cast<const qint64*>(data.constData()); }
        const float* lowest() const
        {
            return reinterpret_cast<const float*>(data.constData() + 8 * qint64(groups));
        }
        const float* highest() const { return lowest() + qint64(groups) * series; }
        const float* mean() const { return highest() + qint64(groups) * series; }
    };

    // The spans of the levels in row periods, finest first (of 10-minute rows: 2, 8, 32 and 128
    // hours; a year on a screen a thousand pixels wide draws the 8-hour groups). Finer zooms draw
    // the rows.
    static constexpr int kLevelPeriods[] = {12, 48, 192, 768};

    Vtl15CmstRowOverview() = default;

    // The overview of rows of the given period: times ascending, one value per time in every
    // series. Empty for a period not above 0, no rows or a series of another length.
    static Vtl15CmstRowOverview fromRows(qint64 period, const QVector<qint64>& times,
                                         const QVector<QVector<float>>& series);

    // The overview of the series of every part, the parts' series one after the other: what
    // fromRows gives of the same rows with all those series, made of overviews made apart (of
    // the same rows, on threads of their own). Empty where the parts are not all of the same
    // rows and levels, or a level of one is not loaded.
    static Vtl15CmstRowOverview joined(const QVector<Vtl15CmstRowOverview>& parts);

    // Makes the overview of rows handed over a run at a time, as they are read, without keeping
    // them: what fromRows gives of all the rows handed over, bit for bit, with only the groups
    // under way and the levels' results held. One thread at a time.
    class Builder
    {
    public:
        Builder(qint64 period, int series);
        ~Builder();
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;

        // count rows after those handed over before: their times, and per series its values at
        // values + series * stride.
        void addRows(const qint64* times, int count, const float* values, qint64 stride);
        // One row without a value in any series (the NaN row of a gap).
        void addEmptyRow(qint64 time);
        // The overview of every row handed over; the builder is spent.
        Vtl15CmstRowOverview finish();
        // What joined gives of the builders' finished overviews (builders of the same rows, each
        // of some of a table's series), each builder's groups written straight into its share of
        // one block laid out for all the series, on a thread of its own: the parts' overviews
        // are never made to be copied. Every builder is spent. Empty where they are not all of
        // the same rows and levels.
        static Vtl15CmstRowOverview finishJoined(const std::vector<Builder*>& builders);

    private:
        struct Groups;
        std::unique_ptr<Groups> m_groups;
    };

    bool isEmpty() const { return m_rowCount == 0; }
    qint64 period() const { return m_period; }
    int seriesCount() const { return m_seriesCount; }
    qint64 rowCount() const { return m_rowCount; }
    qint64 firstTime() const { return m_firstTime; }
    qint64 lastTime() const { return m_lastTime; }
    const QVector<Level>& levels() const { return m_levels; }

    // Whether the level's groups are in hand (all are in an overview made from rows; of a stored
    // one only those loaded).
    bool hasLevel(int level) const;
    // The coarsest level whose span is not longer than the bucket; none when even the finest is,
    // where the rows themselves are drawn.
    std::optional<int> levelFor(qint64 bucket) const;
    // The lowest and highest value of a series over every row, at the last row's time stamp,
    // as the rows' own reduction answers a request of one pixel over all of them; NaN bounds
    // without a value.
    Vtl15SmgrBoundedDot bounds(int series) const;
    // A series' groups of a level that overlap [from, to], with the group before and the one
    // after: one sample per group from its lowest to its highest value, at the group's start.
    // Where a group does not follow the one before it, a NaN sample at the end of the earlier
    // one breaks the line across the rows' gap. Empty for a level or series out of range and for
    // a level not loaded.
    QVector<Vtl15SmgrBoundedDot> samples(int level, int series, qint64 from, qint64 to) const;

    // The samples samples() gives, read in place from the level's groups, none of them made: a
    // first screen of many series draws a great many, and making them was most of its paint. The
    // line keeps the level's block, so it stays sound when the overview changes or goes. A value
    // class, read from any thread.
    class Line
    {
    public:
        Line() = default;

        bool isEmpty() const { return m_first >= m_end; }
        // The number of samples samples() gives: the groups, and a break in every gap.
        int sampleCount() const;
        // sample(position, lower, upper, width) for every sample samples() gives, in its order:
        // a group at its start from its lowest to its highest value, the span wide, and a break
        // at the end of the group before it, NaN and 0 wide.
        template <typename Sample>
        void forEach(Sample&& sample) const
        {
            for (int g = m_first; g < m_end; ++g) {
                if (g > m_first && !follows(m_starts[g - 1], m_starts[g])) {
                    const qint64 at = endOf(m_starts[g - 1]);
                    sample(at, double(NAN), double(NAN), qint64(0));
                }
                sample(m_starts[g], double(m_lowest[g]), double(m_highest[g]), m_span);
            }
        }
        // What samples() gives.
        QVector<Vtl15SmgrBoundedDot> samples() const;

    private:
        friend class Vtl15CmstRowOverview;

        bool follows(qint64 start, qint64 next) const
        {
            return quint64(next) - quint64(start) == quint64(m_span);
        }
        // The end of a group, held at the largest time where it would lie beyond it.
        qint64 endOf(qint64 start) const
        {
            return start > std::numeric_limits<qint64>::max() - m_span
                ? std::numeric_limits<qint64>::max()
                : start + m_span;
        }

        QByteArray m_block;
        const qint64* m_starts = nullptr;
        const float* m_lowest = nullptr;
        const float* m_highest = nullptr;
        qint64 m_span = 0;
        int m_first = 0;
        int m_end = 0;
    };
    // The line of what samples() gives of the same arguments; empty where that is.
    Line line(int level, int series, qint64 from, qint64 to) const;

    // The stored form, little-endian, in parts that are read apart: the head (the figures, the
    // levels' sizes and every series' bounds), then each level's groups.
    QByteArray encodeHead() const;
    QByteArray encodeLevel(int level) const;
    // The overview of an encoded head, no level loaded; empty for bytes that do not hold one
    // whole and consistent head.
    static Vtl15CmstRowOverview decodeHead(const QByteArray& bytes);
    // Loads an encoded level; false, leaving it unloaded, for bytes that do not hold the level
    // the head describes.
    bool decodeLevel(int level, const QByteArray& bytes);
    // The same, the level's bytes taken by a copy that also checks them (a checksum of the
    // stored form computed as they are copied): false, leaving the level unloaded, when it
    // fails. A stored level is then read once, not once to check it and again to load it.
    using CheckedCopy = bool (*)(uchar* to, const uchar* from, qint64 size, const void* context);
    bool decodeLevel(int level, const uchar* bytes, qint64 size, CheckedCopy copy,
                     const void* context);
    // The bytes of a level's encoded groups.
    qint64 levelBytes(int level) const;

    friend bool operator==(const Vtl15CmstRowOverview& a, const Vtl15CmstRowOverview& b);

private:
    // Takes the levels, finest first, and the bounds of count series over the coarsest.
    void takeLevels(const QVector<Level>& levels, int count);

    qint64 m_period = 0;
    int m_seriesCount = 0;
    qint64 m_rowCount = 0;
    qint64 m_firstTime = 0;
    qint64 m_lastTime = 0;
    // Per series the lowest and highest value of all rows (NaN passed over).
    QVector<float> m_lowest;
    QVector<float> m_highest;
    QVector<Level> m_levels;
};

} // namespace Vtl15
