/*
 * Condenses rows of float series into levels of time groups that hold each series' lowest, highest
 * and mean value, so that long spans are drawn without their rows. fromRows() builds the levels
 * from whole columns, Builder from rows that arrive in portions; joined() and finishJoined() put
 * series over the same rows side by side. A level is one block: the group starts, then all lowest,
 * all highest and all mean values, each series after series. The head is stored apart from the
 * levels, so decodeHead() comes first and decodeLevel() then fills one level at a time for line()
 * to read.
 */
#include "Vtl15CmstRowOverview.h"

#include "WrittenVector.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <vector>

namespace Vtl15 {

namespace {

// The layout's number: a changed layout is not read as the old one.
constexpr quint32 kLayoutVersion = 1;

// The start of the group of the span a time stamp lies in; groups are aligned at time 0, also
// before it.
qint64 groupStart(qint64 t, qint64 span)
{
    // Division rounds toward zero, so a negative time with a remainder needs one step down. With a
    // span of 10, time -3 has quotient 0 and goes to the group at -10, while -10 itself has no
    // remainder and stays there.
    const qint64 q = t / span;
    return (t % span < 0 ? q - 1 : q) * span;
}

// Whether a group starting at start has ended by at; exact for every start, span and time, as
// a stored file may hold starts near the ends of the range.
bool endsBy(qint64 start, qint64 span, qint64 at)
{
    // start + span could overflow, so the distance is compared instead; once start is not after
    // at, the unsigned difference is the true distance. A group from 20 with span 10 has ended by
    // 30 but not by 29.
    return start <= at && quint64(at) - quint64(start) >= quint64(span);
}

// Appends fixed-size little-endian numbers to a byte array.
class Writer
{
public:
    explicit Writer(QByteArray& out)
        : m_out(out)
    {
    }
    // The type of the argument decides how many bytes are stored, so each number put must have the
    // type that the reading side gets.
    template <typename T>
    void put(T value)
    {
        uchar bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        m_out.append(reinterpret_cast<const char*>(bytes), int(sizeof(T)));
    }
    // No count is written with the values; the reader must know it from elsewhere, as decodeHead()
    // does from the series count.
    void putFloats(const QVector<float>& values)
    {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        m_out.append(reinterpret_cast<const char*>(values.constData()), 4 * values.size());
#else
        for (float v : values) {
            quint32 bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            put(bits);
        }
#endif
    }

private:
    // Not owned: the array must outlive the writer.
    QByteArray& m_out;
};

// Reads fixed-size little-endian numbers; once a read runs past the end, every later one fails.
class Reader
{
public:
    // Keeps only a pointer into the array, which must stay alive and unchanged while the reader is
    // used.
    explicit Reader(const QByteArray& in)
        : m_data(reinterpret_cast<const uchar*>(in.constData()))
        , m_left(qint64(in.size()))
    {
    }
    template <typename T>
    bool get(T& value)
    {
        if (m_left < qint64(sizeof(T)))
            return m_ok = false;
        value = qFromLittleEndian<T>(m_data);
        m_data += sizeof(T);
        m_left -= qint64(sizeof(T));
        // Returns the sticky flag and not plain true, so a small read that would still fit after a
        // failed larger one is reported as failed too.
        return m_ok;
    }
    bool getFloats(QVector<float>& values, qint64 count)
    {
        // Dividing what is left avoids an overflow of 4 * count, and testing before the resize
        // means that a count read from damaged bytes cannot ask for more memory than there are
        // bytes. With 10 bytes left, two floats fit and three do not.
        if (count < 0 || m_left / 4 < count)
            return m_ok = false;
        values.resize(int(count));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        std::memcpy(values.data(), m_data, size_t(4 * count));
#else
        for (qint64 i = 0; i < count; ++i) {
            const quint32 bits = qFromLittleEndian<quint32>(m_data + 4 * i);
            std::memcpy(&values[int(i)], &bits, sizeof bits);
        }
#endif
        m_data += 4 * count;
        m_left -= 4 * count;
        return m_ok;
    }
    bool atEnd() const
    {
        // Bytes left over count as a failure just as missing ones do, so a caller can insist on an
        // exact length.
        return m_ok && m_left == 0;
    }
    qint64 left() const
    {
        return m_left;
    }

private:
    const uchar* m_data = nullptr;
    qint64 m_left = 0;
    bool m_ok = true;
};

#if Q_BYTE_ORDER == Q_BIG_ENDIAN
// Turns a level's block between the stored form (little-endian) and the host's order, in place:
// the starts are 8-byte numbers, the values after them 4-byte ones.
void turnLevelBytes(QByteArray& data, int groups)
{
    // Swapping bytes is its own inverse, so one routine serves encodeLevel() and decodeLevel()
    // alike. data() detaches a shared array first, which leaves other holders of the block
    // untouched.
    uchar* at = reinterpret_cast<uchar*>(data.data());
    uchar* const end = at + data.size();
    for (int g = 0; g < groups; ++g, at += 8)
        qToLittleEndian(qFromUnaligned<quint64>(at), at);
    for (; at + 4 <= end; at += 4)
        qToLittleEndian(qFromUnaligned<quint32>(at), at);
}
#endif

// A copy that checks nothing, of bytes checked before.
bool plainCopy(uchar* to, const uchar* from, qint64 size, const void*)
{
    std::memcpy(to, from, size_t(size));
    return true;
}

} // namespace

// The order and the factors matter: coarser groups are made of whole finest ones, which holds only
// while every entry is a multiple of the first. levelFor() and decodeHead() count on ascending
// entries, the last being the largest.
constexpr int Vtl15CmstRowOverview::kLevelPeriods[];

// The times must ascend, since the first and last time are taken from the ends and groups are
// found as runs of rows with equal start. A period that is not positive, no times, or a series of
// another length gives an empty overview.
Vtl15CmstRowOverview Vtl15CmstRowOverview::fromRows(qint64 period, const QVector<qint64>& times,
                                                    const QVector<QVector<float>>& series)
{
    Vtl15CmstRowOverview overview;
    if (period <= 0 || times.isEmpty())
        return overview;
    for (const QVector<float>& values : series) {
        if (values.size() != times.size())
            return overview;
    }
    const int count = series.size();
    const int rows = times.size();
    overview.m_period = period;
    overview.m_seriesCount = count;
    overview.m_rowCount = rows;
    overview.m_firstTime = times.first();
    overview.m_lastTime = times.last();
    // The levels' spans; one beyond the range of the times ends them.
    QVector<qint64> spans;
    for (const int periods : kLevelPeriods) {
        // Tested by division, so that the product below cannot overflow. The factors ascend, so
        // once one is too large the later ones are as well.
        if (period > std::numeric_limits<qint64>::max() / periods)
            break;
        spans.append(period * periods);
    }
    // The rows are walked once, into the groups of the finest span: every span is a multiple of
    // it and all are aligned at time 0, so that a group of a coarser level is made of whole
    // consecutive finest groups, whose bounds, sums and counts make its own.
    QVector<int> fineRows;
    QVector<qint64> fineStarts;
    if (!spans.isEmpty()) {
        // With a span of 4, times 1, 2, 5 and 9 give the starts 0, 4 and 8 and fineRows 0, 2, 3, 4
        // once the row count closes it: group g holds the rows from fineRows[g] to before
        // fineRows[g + 1]. A stretch of time without rows makes no group.
        for (int i = 0; i < rows; ++i) {
            const qint64 start = groupStart(times[i], spans.first());
            if (fineStarts.isEmpty() || start != fineStarts.last()) {
                fineStarts.append(start);
                fineRows.append(i);
            }
        }
        fineRows.append(rows);
    }
    const int fineGroups = fineStarts.size();
    // Per level its finest groups, as index ranges into them; a level too large for one block
    // is left out, coarser ones may still fit.
    QVector<Level> levels;
    QVector<QVector<int>> levelFine;
    for (const qint64 span : qAsConst(spans)) {
        Level level;
        level.span = span;
        QVector<qint64> starts;
        QVector<int> firstFine;
        for (int g = 0; g < fineGroups; ++g) {
            // The start of a finest group stands for all its rows. With spans 4 and 8, rows at 5
            // and 7 lie in the finest group at 4, whose start leads to the coarse group at 0, just
            // as the rows' own times would.
            const qint64 start = groupStart(fineStarts[g], span);
            if (starts.isEmpty() || start != starts.last()) {
                starts.append(start);
                firstFine.append(g);
            }
        }
        firstFine.append(fineGroups);
        const int groups = starts.size();
        // Eight bytes per start and three 4-byte values per series and group: 10 groups of 2
        // series take 80 + 240 = 320 bytes. Computed in 64 bits, so that the comparison with the
        // int limit sees the true size.
        const qint64 bytes = 8 * qint64(groups) + 12 * qint64(groups) * count;
        if (bytes > qint64(std::numeric_limits<int>::max()))
            continue;
        level.groups = groups;
        level.series = count;
        // Left uninitialized because every byte is written: the starts right below, the values in
        // the loop over the series.
        level.data = QByteArray(int(bytes), Qt::Uninitialized);
        std::memcpy(level.data.data(), starts.constData(), size_t(8 * groups));
        levels.append(level);
        levelFine.append(firstFine);
    }
    // Scratch for one series at a time, overwritten by the next; each column is thus walked once,
    // however many levels there are.
    std::vector<float> fineLow(static_cast<size_t>(fineGroups));
    std::vector<float> fineHigh(static_cast<size_t>(fineGroups));
    std::vector<double> fineSum(static_cast<size_t>(fineGroups));
    std::vector<int> fineTaken(static_cast<size_t>(fineGroups));
    for (int s = 0; s < count && !levels.isEmpty(); ++s) {
        const float* values = series[s].constData();
        for (int g = 0; g < fineGroups; ++g) {
            // Crossed infinities, so that the first value replaces both.
            float low = INFINITY;
            float high = -INFINITY;
            double sum = 0;
            int taken = 0;
            for (int i = fineRows[g]; i < fineRows[g + 1]; ++i) {
                const float v = values[i];
                // NaN marks a gap. It has to be left out of the count as well as the sum, since a
                // single NaN added would turn the mean of the whole group into NaN.
                if (std::isnan(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
                sum += double(v);
                ++taken;
            }
            fineLow[size_t(g)] = low;
            fineHigh[size_t(g)] = high;
            fineSum[size_t(g)] = sum;
            fineTaken[size_t(g)] = taken;
        }
        for (int l = 0; l < levels.size(); ++l) {
            Level& level = levels[l];
            const QVector<int>& firstFine = levelFine[l];
            const int groups = level.groups;
            // For 10 groups of 2 series the lowest values begin at byte 80, the highest at 160 and
            // the means at 240.
            float* lowest = reinterpret_cast<float*>(level.data.data() + 8 * qint64(groups));
            float* highest = lowest + qint64(groups) * count;
            float* mean = highest + qint64(groups) * count;
            for (int g = 0; g < groups; ++g) {
                float low = INFINITY;
                float high = -INFINITY;
                double sum = 0;
                int taken = 0;
                for (int f = firstFine[g]; f < firstFine[g + 1]; ++f) {
                    if (fineTaken[size_t(f)] == 0)
                        continue;
                    low = std::min(low, fineLow[size_t(f)]);
                    high = std::max(high, fineHigh[size_t(f)]);
                    // Sums and counts are combined, not means, so that every row weighs the same.
                    // Rows 1 and 3 in one finest group and 8 in the next give 12 / 3 = 4, where
                    // averaging the means 2 and 8 would give 5.
                    sum += fineSum[size_t(f)];
                    taken += fineTaken[size_t(f)];
                }
                const qint64 at = qint64(s) * groups + g;
                // A group without a value for this series is stored as NaN, the same gap marker
                // the rows use, and not as the crossed infinities of the accumulation.
                lowest[at] = taken > 0 ? low : float(NAN);
                highest[at] = taken > 0 ? high : float(NAN);
                mean[at] = taken > 0 ? float(sum / taken) : float(NAN);
            }
        }
    }
    overview.takeLevels(levels, count);
    return overview;
}

// The series of the parts follow one another in the order of the parts. All parts must describe
// the same rows and have every level loaded; any difference gives an empty overview.
Vtl15CmstRowOverview Vtl15CmstRowOverview::joined(const QVector<Vtl15CmstRowOverview>& parts)
{
    Vtl15CmstRowOverview overview;
    if (parts.isEmpty() || parts.first().isEmpty())
        return overview;
    const Vtl15CmstRowOverview& first = parts.first();
    int count = 0;
    for (const Vtl15CmstRowOverview& part : parts) {
        if (part.m_period != first.m_period || part.m_rowCount != first.m_rowCount
            || part.m_firstTime != first.m_firstTime || part.m_lastTime != first.m_lastTime
            || part.m_levels.size() != first.m_levels.size())
            return overview;
        for (int l = 0; l < part.m_levels.size(); ++l) {
            const Level& level = part.m_levels[l];
            const Level& firstLevel = first.m_levels[l];
            // Equal row counts and end times do not prove equal groups, as the rows between may
            // lie elsewhere, so the starts themselves are compared. The tests before this one make
            // sure that both blocks hold that many starts; the first part has passed the loaded
            // test in its own turn.
            if (!level.isLoaded() || level.span != firstLevel.span
                || level.groups != firstLevel.groups
                || std::memcmp(level.starts(), firstLevel.starts(), size_t(8 * level.groups)) != 0)
                return overview;
        }
        count += part.m_seriesCount;
    }
    QVector<Level> levels;
    for (int l = 0; l < first.m_levels.size(); ++l) {
        Level level;
        level.span = first.m_levels[l].span;
        level.groups = first.m_levels[l].groups;
        level.series = count;
        const qint64 groups = level.groups;
        const qint64 bytes = 8 * groups + 12 * groups * count;
        if (bytes > qint64(std::numeric_limits<int>::max()))
            return overview;
        level.data = QByteArray(int(bytes), Qt::Uninitialized);
        char* data = level.data.data();
        std::memcpy(data, first.m_levels[l].starts(), size_t(8 * groups));
        float* lowest = reinterpret_cast<float*>(data + 8 * groups);
        float* highest = lowest + groups * count;
        float* mean = highest + groups * count;
        // Values lie series after series, so all series of a part move as one run per kind. Parts
        // of 2 and 3 series over 10 groups copy 20 floats and then 30 into each stretch of 50.
        for (const Vtl15CmstRowOverview& part : parts) {
            const Level& from = part.m_levels[l];
            const size_t values = size_t(groups * part.m_seriesCount);
            std::memcpy(lowest, from.lowest(), 4 * values);
            std::memcpy(highest, from.highest(), 4 * values);
            std::memcpy(mean, from.mean(), 4 * values);
            lowest += values;
            highest += values;
            mean += values;
        }
        levels.append(level);
    }
    // Filled in only after the last check, so every earlier return hands out a wholly empty
    // overview.
    overview.m_period = first.m_period;
    overview.m_seriesCount = count;
    overview.m_rowCount = first.m_rowCount;
    overview.m_firstTime = first.m_firstTime;
    overview.m_lastTime = first.m_lastTime;
    for (const Vtl15CmstRowOverview& part : parts) {
        overview.m_lowest += part.m_lowest;
        overview.m_highest += part.m_highest;
    }
    overview.m_levels = levels;
    return overview;
}

// The groups of the builder: per series the accumulation of the finest group under way, and per
// level that of its group under way and the results of its groups ended, group after group (the
// series of a group side by side), turned into the level's block at the end.
struct Vtl15CmstRowOverview::Builder::Groups
{
    // One slot per series in each vector. A taken count of 0 says that low and high are still the
    // crossed infinities and mean nothing.
    struct Sums
    {
        std::vector<float> low;
        std::vector<float> high;
        std::vector<double> sum;
        std::vector<int> taken;

        explicit Sums(int series)
            : low(size_t(series))
            , high(size_t(series))
            , sum(size_t(series))
            , taken(size_t(series))
        {
            // The vectors start out as zeros, and a zero in low or high would pass for a value.
            reset();
        }
        void reset()
        {
            std::fill(low.begin(), low.end(), float(INFINITY));
            std::fill(high.begin(), high.end(), -float(INFINITY));
            std::fill(sum.begin(), sum.end(), 0.0);
            std::fill(taken.begin(), taken.end(), 0);
        }
    };
    struct LevelUnderWay
    {
        qint64 span = 0;
        // Needed beside start, because 0 is itself a valid group start.
        bool started = false;
        qint64 start = 0;
        Sums sums;
        // One entry per ended group, while the three value vectors below get one per series for
        // each group; writeLevel() computes its indexes from that.
        std::vector<qint64> starts;
        std::vector<float> lowest;
        std::vector<float> highest;
        std::vector<float> mean;

        LevelUnderWay(qint64 levelSpan, int series)
            : span(levelSpan)
            , sums(series)
        {
        }
    };

    qint64 period = 0;
    int series = 0;
    // Counts rows without values too.
    qint64 rows = 0;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
    bool fineStarted = false;
    qint64 fineStart = 0;
    // Lets close() be called again without ending the last groups twice, as when finishJoined()
    // finds the builders unlike and finish() is then called on one of them.
    bool closed = false;
    std::unique_ptr<Sums> fine;
    std::vector<LevelUnderWay> levels;

    // The finest group under way taken into every level's group, each level's group ended first
    // where the finest group lies in the next one.
    void endFine()
    {
        for (LevelUnderWay& level : levels) {
            // With spans 4 and 16, finest groups at 0, 8 and 20 belong to the coarse groups 0, 0
            // and 16, so the coarse group at 0 ends when the one at 20 is taken in.
            const qint64 start = groupStart(fineStart, level.span);
            if (!level.started || start != level.start) {
                if (level.started)
                    endLevelGroup(level);
                level.started = true;
                level.start = start;
                level.sums.reset();
            }
            for (int s = 0; s < series; ++s) {
                const size_t at = size_t(s);
                if (fine->taken[at] == 0)
                    continue;
                level.sums.low[at] = std::min(level.sums.low[at], fine->low[at]);
                level.sums.high[at] = std::max(level.sums.high[at], fine->high[at]);
                level.sums.sum[at] += fine->sum[at];
                level.sums.taken[at] += fine->taken[at];
            }
        }
    }
    void endLevelGroup(LevelUnderWay& level)
    {
        level.starts.push_back(level.start);
        for (int s = 0; s < series; ++s) {
            const size_t at = size_t(s);
            const int taken = level.sums.taken[at];
            // A series without a value still gets its entry, or the index of every later group
            // would shift.
            level.lowest.push_back(taken > 0 ? level.sums.low[at] : float(NAN));
            level.highest.push_back(taken > 0 ? level.sums.high[at] : float(NAN));
            level.mean.push_back(taken > 0 ? float(level.sums.sum[at] / taken) : float(NAN));
        }
    }
    // The groups under way ended: every level's results are whole. Once.
    void close()
    {
        if (closed)
            return;
        closed = true;
        // The finest group goes first, since taking it in may end a level's group and begin
        // another, which the loop below then ends.
        if (fineStarted)
            endFine();
        for (LevelUnderWay& level : levels) {
            if (level.started)
                endLevelGroup(level);
        }
    }
    // A level's results, group after group, into the block of its lowest values, then the
    // highest, then the means, each of count series after series, this builder's series from
    // firstSeries on.
    void writeLevel(const LevelUnderWay& level, float* lowest, qint64 groups, int count,
                    int firstSeries) const
    {
        // Turns the order round, from group after group to series after series. With 2 series
        // here, 3 groups and firstSeries 1, group 2 of the first series is read at 2 * 2 + 0 = 4
        // and written at 1 * 3 + 2 = 5. count is the number of series in the whole block, not in
        // this builder.
        float* highest = lowest + groups * count;
        float* mean = highest + groups * count;
        for (qint64 at = 0; at < groups; ++at) {
            for (int s = 0; s < series; ++s) {
                const size_t from = size_t(at * series + s);
                const qint64 to = qint64(firstSeries + s) * groups + at;
                lowest[to] = level.lowest[from];
                highest[to] = level.highest[from];
                mean[to] = level.mean[from];
            }
        }
    }
    // The row at into the finest group of its time, the group under way ended first where the
    // row lies in another one.
    void reach(qint64 time)
    {
        // Callers raise rows only after this call, so 0 still means that this is the first row.
        if (rows == 0)
            firstTime = time;
        lastTime = time;
        if (levels.empty())
            return;
        // The front level has the finest span. Rows must arrive in ascending time: one that fell
        // back into an ended group would open it a second time, and the starts would no longer
        // ascend as the binary searches in line() need.
        const qint64 start = groupStart(time, levels.front().span);
        if (fineStarted && start == fineStart)
            return;
        if (fineStarted)
            endFine();
        fineStarted = true;
        fineStart = start;
        fine->reset();
    }
};

Vtl15CmstRowOverview::Builder::Builder(qint64 period, int series)
    : m_groups(std::make_unique<Groups>())
{
    m_groups->period = period;
    // A negative series count is taken as none.
    m_groups->series = std::max(0, series);
    m_groups->fine = std::make_unique<Groups::Sums>(m_groups->series);
    // Without levels the rows are merely counted, and finish() gives an empty overview for such a
    // period.
    if (period <= 0)
        return;
    for (const int periods : kLevelPeriods) {
        if (period > std::numeric_limits<qint64>::max() / periods)
            break;
        m_groups->levels.emplace_back(period * periods, m_groups->series);
    }
}

// Defaulted here, where Groups is a complete type, as its deletion through m_groups requires.
Vtl15CmstRowOverview::Builder::~Builder() = default;

// The columns lie stride floats apart: with a stride of 100, row 5 of series 2 is values[205]. A
// portion may end in the middle of a group, and the next call carries on with it.
void Vtl15CmstRowOverview::Builder::addRows(const qint64* times, int count, const float* values,
                                            qint64 stride)
{
    Groups& g = *m_groups;
    int first = 0;
    while (first < count) {
        g.reach(times[first]);
        ++g.rows;
        // The rows that follow in the same finest group are taken with it, series by series.
        int last = first + 1;
        if (!g.levels.empty()) {
            const qint64 span = g.levels.front().span;
            while (last < count && groupStart(times[last], span) == g.fineStart) {
                g.lastTime = times[last];
                ++g.rows;
                ++last;
            }
        } else {
            // With no groups to fill, only the row count and the last time matter. The first row
            // was counted above, so a portion of 5 adds the remaining 4.
            g.lastTime = times[count - 1];
            g.rows += count - last;
            return;
        }
        Groups::Sums& fine = *g.fine;
        for (int s = 0; s < g.series; ++s) {
            const float* column = values + qint64(s) * stride;
            const size_t at = size_t(s);
            // Continues from what earlier portions left in this group and is written back below,
            // so the way rows are split into portions does not change the result. The locals also
            // keep the inner loop free of vector accesses.
            float low = fine.low[at];
            float high = fine.high[at];
            double sum = fine.sum[at];
            int taken = fine.taken[at];
            for (int i = first; i < last; ++i) {
                const float v = column[i];
                if (std::isnan(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
                sum += double(v);
                ++taken;
            }
            fine.low[at] = low;
            fine.high[at] = high;
            fine.sum[at] = sum;
            fine.taken[at] = taken;
        }
        first = last;
    }
}

// Has the effect of a row that is NaN in every series: it counts, moves the last time and opens
// its group, which shows as a gap if no other row brings a value.
void Vtl15CmstRowOverview::Builder::addEmptyRow(qint64 time)
{
    m_groups->reach(time);
    ++m_groups->rows;
}

Vtl15CmstRowOverview Vtl15CmstRowOverview::Builder::finish()
{
    Groups& g = *m_groups;
    Vtl15CmstRowOverview overview;
    if (g.period <= 0 || g.rows == 0)
        return overview;
    const int count = g.series;
    overview.m_period = g.period;
    overview.m_seriesCount = count;
    overview.m_rowCount = g.rows;
    overview.m_firstTime = g.firstTime;
    overview.m_lastTime = g.lastTime;
    // Must come before the levels are read, as the last group of each is still under way until
    // then.
    g.close();
    QVector<Level> levels;
    for (Groups::LevelUnderWay& under : g.levels) {
        // A level too large for one block is left out; coarser ones may still fit.
        const qint64 groups = qint64(under.starts.size());
        const qint64 bytes = 8 * groups + 12 * groups * count;
        if (bytes > qint64(std::numeric_limits<int>::max()))
            continue;
        Level level;
        level.span = under.span;
        // Fits an int, since eight bytes per group have just passed the limit.
        level.groups = int(groups);
        level.series = count;
        level.data = QByteArray(int(bytes), Qt::Uninitialized);
        std::memcpy(level.data.data(), under.starts.data(), size_t(8 * groups));
        g.writeLevel(under, reinterpret_cast<float*>(level.data.data() + 8 * groups), groups, count,
                     0);
        levels.append(level);
    }
    overview.takeLevels(levels, count);
    // Leaves the builder spent: the fresh Groups has period 0 and no levels, so rows added later
    // reach no accumulation and another finish() gives an empty overview.
    m_groups = std::make_unique<Groups>();
    return overview;
}

// The builders must have been given the same rows, each for its own series, which follow one
// another in the order of the list. A null entry or any difference gives an empty overview; the
// builders then keep their groups and are emptied only on success.
Vtl15CmstRowOverview
Vtl15CmstRowOverview::Builder::finishJoined(const std::vector<Builder*>& builders)
{
    Vtl15CmstRowOverview overview;
    if (builders.empty())
        return overview;
    for (Builder* builder : builders) {
        if (!builder)
            return overview;
        // All are closed before any comparison, so that the starts include the last group of each.
        builder->m_groups->close();
    }
    const Groups& first = *builders.front()->m_groups;
    if (first.period <= 0 || first.rows == 0)
        return overview;
    int count = 0;
    for (Builder* builder : builders) {
        const Groups& g = *builder->m_groups;
        if (g.period != first.period || g.rows != first.rows || g.firstTime != first.firstTime
            || g.lastTime != first.lastTime || g.levels.size() != first.levels.size())
            return overview;
        for (size_t l = 0; l < g.levels.size(); ++l) {
            if (g.levels[l].span != first.levels[l].span
                || g.levels[l].starts != first.levels[l].starts)
                return overview;
        }
        count += g.series;
    }
    // One block per level for every series; a level too large for one makes none, as joined
    // makes none of parts whose levels differ.
    QVector<Level> levels;
    std::vector<float*> blocks;
    for (const Groups::LevelUnderWay& under : first.levels) {
        const qint64 groups = qint64(under.starts.size());
        const qint64 bytes = 8 * groups + 12 * groups * count;
        if (bytes > qint64(std::numeric_limits<int>::max()))
            return overview;
        Level level;
        level.span = under.span;
        level.groups = int(groups);
        level.series = count;
        level.data = QByteArray(int(bytes), Qt::Uninitialized);
        std::memcpy(level.data.data(), under.starts.data(), size_t(8 * groups));
        // Appending the level shares its byte array and does not copy it, so the pointer goes on
        // naming the block held in levels, which is filled further down.
        blocks.push_back(reinterpret_cast<float*>(level.data.data() + 8 * groups));
        levels.append(level);
    }
    // Each builder's series into its share of every block, on a thread of its own where one
    // can be had; the shares do not overlap.
    const auto write = [&](const Groups& g, int firstSeries) {
        for (size_t l = 0; l < g.levels.size(); ++l)
            g.writeLevel(g.levels[l], blocks[l], qint64(g.levels[l].starts.size()), count,
                         firstSeries);
    };
    {
        std::vector<std::thread> writers;
        // The first builder's share is left to the calling thread, so the others begin after its
        // series.
        int firstSeries = builders.front()->m_groups->series;
        for (size_t b = 1; b < builders.size(); ++b) {
            const Groups& g = *builders[b]->m_groups;
            try {
                // std::thread copies its arguments, and Groups cannot be copied, hence the
                // reference wrapper; the builders keep the groups alive until the joins.
                writers.emplace_back(write, std::cref(g), firstSeries);
            } catch (...) {
                // If emplace_back throws, no thread was started for this share, so writing it here
                // does not write it twice.
                write(g, firstSeries);
            }
            firstSeries += g.series;
        }
        write(first, 0);
        // All must be joined before takeLevels() reads the blocks, and before the vector goes, as
        // destroying a thread that is still joinable ends the program.
        for (std::thread& writer : writers)
            writer.join();
    }
    overview.m_period = first.period;
    overview.m_seriesCount = count;
    overview.m_rowCount = first.rows;
    overview.m_firstTime = first.firstTime;
    overview.m_lastTime = first.lastTime;
    overview.takeLevels(levels, count);
    for (Builder* builder : builders)
        builder->m_groups = std::make_unique<Groups>();
    return overview;
}

// Derives each series' overall bounds from the last level: every level covers all rows, and the
// coarsest has the fewest groups to walk. Without levels the bounds stay crossed and bounds()
// answers NaN.
void Vtl15CmstRowOverview::takeLevels(const QVector<Level>& levels, int count)
{
    m_levels = levels;
    m_lowest.fill(INFINITY, count);
    m_highest.fill(-INFINITY, count);
    if (m_levels.isEmpty())
        return;
    // NaN compares false both ways; a series without a value keeps its bounds crossed.
    const Level& level = m_levels.last();
    for (int s = 0; s < count; ++s) {
        for (int g = 0; g < level.groups; ++g) {
            const float lv = level.lowest()[qint64(s) * level.groups + g];
            const float hv = level.highest()[qint64(s) * level.groups + g];
            if (lv < m_lowest[s])
                m_lowest[s] = lv;
            if (hv > m_highest[s])
                m_highest[s] = hv;
        }
    }
}

bool Vtl15CmstRowOverview::hasLevel(int level) const
{
    // After decodeHead() the levels are listed but have no block, so an index in range is not
    // enough.
    return level >= 0 && level < m_levels.size() && m_levels[level].isLoaded();
}

// Gives the coarsest level whose groups are no longer than the bucket, relying on the spans
// ascending. With spans 40, 160 and 640 a bucket of 200 gives level 1 and a bucket of 30 none. The
// level found may not be loaded yet, which hasLevel() tells.
std::optional<int> Vtl15CmstRowOverview::levelFor(qint64 bucket) const
{
    std::optional<int> found;
    for (int l = 0; l < m_levels.size(); ++l) {
        if (m_levels[l].span <= bucket)
            found = l;
    }
    return found;
}

// Needs only the head, no loaded level. An index out of range and a series without a value, whose
// bounds are crossed, both give NaN at the last time.
Vtl15SmgrBoundedDot Vtl15CmstRowOverview::bounds(int series) const
{
    const bool any =
        series >= 0 && series < m_lowest.size() && m_lowest[series] <= m_highest[series];
    return Vtl15SmgrBoundedDot{{m_lastTime, any ? double(m_lowest[series]) : NAN},
                               {m_lastTime, any ? double(m_highest[series]) : NAN},
                               0,
                               m_lastTime};
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstRowOverview::samples(int levelIndex, int series, qint64 from,
                                                           qint64 to) const
{
    return line(levelIndex, series, from, to).samples();
}

Vtl15CmstRowOverview::Line Vtl15CmstRowOverview::line(int levelIndex, int series, qint64 from,
                                                      qint64 to) const
{
    if (!hasLevel(levelIndex) || series < 0 || series >= m_seriesCount || to < from)
        return {};
    const Level& level = m_levels[levelIndex];
    const qint64* starts = level.starts();
    const int groups = level.groups;
    // The first group that ends after from, and the first that starts after to; one more on
    // each side, so that a line can be drawn across the ends.
    const qint64 span = level.span;
    // With span 10, starts 0, 10, 20, 30, 40 and the range 12 to 25, the first group not ended by
    // 12 is index 1 and the first to start after 25 is index 3. Widened by one on each side, the
    // line covers indexes 0 to 3.
    int first =
        int(std::lower_bound(starts, starts + groups, from,
                             [span](qint64 start, qint64 at) { return endsBy(start, span, at); })
            - starts);
    int end = int(std::upper_bound(starts, starts + groups, to) - starts);
    if (first > 0)
        --first;
    if (end < groups)
        ++end;
    Line line;
    // The line holds the level's block, which the pointers below read.
    line.m_block = level.data;
    line.m_starts = starts;
    // The series' own stretch of the values, so that a group index works for starts and values
    // alike.
    line.m_lowest = level.lowest() + qint64(series) * groups;
    line.m_highest = level.highest() + qint64(series) * groups;
    line.m_span = span;
    line.m_first = first;
    line.m_end = end;
    return line;
}

int Vtl15CmstRowOverview::Line::sampleCount() const
{
    if (isEmpty())
        return 0;
    // One extra sample is counted wherever follows() denies that a group adjoins the one before
    // it: five groups with one such place make 6. The count must match the calls that forEach()
    // makes, as samples() sizes its vector by it.
    int breaks = 0;
    for (int g = m_first + 1; g < m_end; ++g)
        breaks += follows(m_starts[g - 1], m_starts[g]) ? 0 : 1;
    return m_end - m_first + breaks;
}

QVector<Vtl15SmgrBoundedDot> Vtl15CmstRowOverview::Line::samples() const
{
    // They are counted, then written once each (an append per sample, with its checks, costs
    // more than a resize that clears them first, and the clearing pass more than the writing
    // one).
    return writtenVector<Vtl15SmgrBoundedDot>(sampleCount(), [&](Vtl15SmgrBoundedDot* out) {
        forEach([&](qint64 at, double lower, double upper, qint64 width) {
            // Constructs each sample straight in its slot and moves on by one; nothing here checks
            // the end, which rests on sampleCount() being exact.
            new (out++) Vtl15SmgrBoundedDot{{at, lower}, {at, upper}, width, at};
        });
    });
}

qint64 Vtl15CmstRowOverview::levelBytes(int level) const
{
    if (level < 0 || level >= m_levels.size())
        return 0;
    // Uses the group count from the head, so the size is known before the level is loaded;
    // decodeLevel() accepts no other size.
    const qint64 groups = m_levels[level].groups;
    return 8 * groups + 12 * groups * m_seriesCount;
}

// The order and widths of these numbers are what decodeHead() reads back, so both change together
// and kLayoutVersion with them. The group counts are included so that the blocks' sizes follow
// from the head alone.
QByteArray Vtl15CmstRowOverview::encodeHead() const
{
    QByteArray out;
    Writer w(out);
    w.put(kLayoutVersion);
    w.put(m_period);
    w.put(qint32(m_seriesCount));
    w.put(m_rowCount);
    w.put(m_firstTime);
    w.put(m_lastTime);
    w.put(qint32(m_levels.size()));
    for (const Level& level : m_levels) {
        w.put(level.span);
        w.put(qint32(level.groups));
    }
    w.putFloats(m_lowest);
    w.putFloats(m_highest);
    return out;
}

QByteArray Vtl15CmstRowOverview::encodeLevel(int index) const
{
    QByteArray out;
    if (!hasLevel(index))
        return out;
    // Shares the level's block without copying it; on a little-endian host the memory is already
    // the stored form.
    out = m_levels[index].data;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    turnLevelBytes(out, m_levels[index].groups);
#endif
    return out;
}

Vtl15CmstRowOverview Vtl15CmstRowOverview::decodeHead(const QByteArray& bytes)
{
    Reader r(bytes);
    quint32 version = 0;
    qint64 period = 0;
    qint32 seriesCount = 0;
    qint64 rowCount = 0;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
    qint32 levelCount = 0;
    // The reads run left to right and stop at the first failure, so the value tests at the end see
    // only numbers that were really read. The limit on the level count also bounds the loop below.
    if (!r.get(version) || version != kLayoutVersion || !r.get(period) || !r.get(seriesCount)
        || !r.get(rowCount) || !r.get(firstTime) || !r.get(lastTime) || !r.get(levelCount)
        || period <= 0 || seriesCount < 0 || rowCount <= 0 || lastTime < firstTime || levelCount < 0
        || levelCount > int(std::size(kLevelPeriods)))
        return Vtl15CmstRowOverview();
    Vtl15CmstRowOverview overview;
    overview.m_period = period;
    overview.m_seriesCount = seriesCount;
    overview.m_rowCount = rowCount;
    overview.m_firstTime = firstTime;
    overview.m_lastTime = lastTime;
    // The levels' spans are spans of the layout, finest first.
    if (period > std::numeric_limits<qint64>::max() / kLevelPeriods[std::size(kLevelPeriods) - 1])
        return Vtl15CmstRowOverview();
    size_t periods = 0;
    for (int l = 0; l < levelCount; ++l) {
        Level level;
        level.series = seriesCount;
        // Every group holds at least one row, so there cannot be more groups than rows.
        if (!r.get(level.span) || !r.get(level.groups) || level.groups <= 0
            || level.groups > rowCount)
            return Vtl15CmstRowOverview();
        // The position only moves forward: a stored head may leave out spans of the layout, but
        // one that repeats a span or lists a coarser one before a finer one runs to the end and is
        // refused.
        while (periods < std::size(kLevelPeriods) && level.span != period * kLevelPeriods[periods])
            ++periods;
        if (periods == std::size(kLevelPeriods))
            return Vtl15CmstRowOverview();
        ++periods;
        overview.m_levels.append(level);
    }
    if (!r.getFloats(overview.m_lowest, seriesCount)
        || !r.getFloats(overview.m_highest, seriesCount) || !r.atEnd())
        return Vtl15CmstRowOverview();
    return overview;
}

bool Vtl15CmstRowOverview::decodeLevel(int index, const QByteArray& bytes)
{
    return decodeLevel(index, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(),
                       plainCopy, nullptr);
}

// copy brings the bytes over and may refuse them by returning false; context is handed to it
// unchanged. The checks that follow run on the copy, so later changes to the source bytes have no
// influence.
bool Vtl15CmstRowOverview::decodeLevel(int index, const uchar* bytes, qint64 size, CheckedCopy copy,
                                       const void* context)
{
    if (index < 0 || index >= m_levels.size() || size != levelBytes(index)
        || size > qint64(std::numeric_limits<int>::max()))
        return false;
    Level& level = m_levels[index];
    QByteArray data(int(size), Qt::Uninitialized);
    if (!copy(reinterpret_cast<uchar*>(data.data()), bytes, size, context))
        return false;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    turnLevelBytes(data, level.groups);
#endif
    const qint64* starts = reinterpret_cast<const qint64*>(data.constData());
    for (int g = 1; g < level.groups; ++g) {
        // line() searches the starts by bisection, so a block whose starts do not strictly ascend
        // is refused.
        if (starts[g] <= starts[g - 1])
            return false;
    }
    // Assigned last: a refused block leaves the level as it was, loaded or not. A Line made
    // earlier keeps the block it holds.
    level.data = data;
    return true;
}

bool operator==(const Vtl15CmstRowOverview& a, const Vtl15CmstRowOverview& b)
{
    // Compared as stored, so that NaN equals NaN.
    if (a.encodeHead() != b.encodeHead())
        return false;
    // Equal heads mean equally many levels. A level not loaded encodes as an empty array, so it
    // equals another one not loaded but differs from a loaded one.
    for (int l = 0; l < a.m_levels.size(); ++l) {
        if (a.encodeLevel(l) != b.encodeLevel(l))
            return false;
    }
    return true;
}

} // namespace Vtl15
