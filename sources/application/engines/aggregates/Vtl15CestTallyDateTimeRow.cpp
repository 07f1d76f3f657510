/*
 * Presents several row readers as one sequence of rows in which a time stamp they share is meant
 * to count once. The constructor sorts the readers by span, lays out a pattern of the stamps
 * within one common cycle of the spans, and counts the total. Seeks and steps go through
 * seekIndex(), which uses the pattern to turn a row number into a reader and that reader's own
 * index, and records the reader and the number; stepping, span and flag work from that record.
 */
#include "Vtl15CestTallyDateTimeRow.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Vtl15 {

namespace {

constexpr quint64 kTenMinutesNs = 600ull * 1000000000ull;
constexpr quint64 kFifteenMinutesNs = 900ull * 1000000000ull;
// Sets of more inner rows than this are not combined (2^n subsets).
constexpr int kMaxInnerRows = 16;

// 0 when any span is 0 or the multiple does not fit in 64 bits.
quint64 lcmOf(quint64 a, quint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    // Dividing first keeps the product small, and the test below catches an overflow before it can
    // wrap. Spans of 10 and 15 give 10 / 5 * 15 = 30.
    const quint64 step = a / std::gcd(a, b);
    if (step > ~quint64(0) / b)
        return 0;
    return step * b;
}

const Vtl15CmtDateTimeRange kEverything(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());

} // namespace

Vtl15CestTallyDateTimeRow::Vtl15CestTallyDateTimeRow(Vtl15CmtDateTimeSpan nominalSpan,
                                                     const QVector<Vtl15IestRowReader*>& rows)
    : Vtl15IestRowReader(nominalSpan, 0)
    , m_rows(rows)
{
    m_rows.removeAll(nullptr);
    // The order matters: buildPattern() takes the first row as the shortest, and startAtFirstRow()
    // looks at the first two. The address only breaks ties between equal spans.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Vtl15IestRowReader* a, const Vtl15IestRowReader* b) {
                         if (a->span() != b->span())
                             return a->span() < b->span();
                         return a < b;
                     });
    if (m_rows.size() > kMaxInnerRows) {
        qWarning() << "Too many rows to tally" << m_rows.size();
        m_rows.clear();
    }
    buildPattern();
    if (m_pattern.isEmpty())
        return;
    startAtFirstRow();
    for (Vtl15IestRowReader* row : qAsConst(m_rows))
        row->open();
    m_total = countInRange(kEverything);
    for (Vtl15IestRowReader* row : qAsConst(m_rows))
        row->close();
}

// Rows of 10 and 15 minutes give a 30-minute cycle with entries at 10, 15, 20 and 30, the last one
// holding both rows. A cycle of 0 (no rows, a zero span or an overflow) adds no entries, and
// seekIndex() finds nothing in an empty pattern.
void Vtl15CestTallyDateTimeRow::buildPattern()
{
    quint64 cycle = m_rows.isEmpty() ? 0 : 1;
    for (const Vtl15IestRowReader* row : qAsConst(m_rows))
        cycle = lcmOf(cycle, row->span().nanoseconds());
    m_cycleNs = cycle;
    if (cycle == 0)
        return;
    Vtl15IestRowReader* shortest = m_rows.first();
    const quint64 shortestNs = shortest->span().nanoseconds();
    QHash<quint64, int> shortestEntries;
    for (Vtl15IestRowReader* row : qAsConst(m_rows)) {
        const quint64 span = row->span().nanoseconds();
        qint64 count = 0;
        for (quint64 offset = span; offset <= cycle; offset += span) {
            ++count;
            if (row != shortest && offset % shortestNs == 0 && shortestEntries.contains(offset)) {
                // The shortest row was added before the others, so it stays first in a shared
                // entry and is the one seekIndex() reads.
                m_pattern[shortestEntries.value(offset)].rows.append(row);
                continue;
            }
            if (row == shortest)
                shortestEntries.insert(offset, m_pattern.size());
            m_pattern.append({offset, {row}});
        }
        m_perCycle.insert(row, count);
    }
    // Sorted only now, because shortestEntries holds positions in the unsorted pattern.
    std::stable_sort(m_pattern.begin(), m_pattern.end(), [](const Entry& a, const Entry& b) {
        if (a.offsetNs != b.offsetNs)
            return a.offsetNs < b.offsetNs;
        return std::lexicographical_compare(a.rows.begin(), a.rows.end(), b.rows.begin(),
                                            b.rows.end());
    });
}

void Vtl15CestTallyDateTimeRow::startAtFirstRow()
{
    // Ten- and fifteen-minute rows meet every half hour; the cycle starts at the entry where
    // the earlier of their first time stamps lies within the half hour.
    if (m_rows.size() < 2 || m_rows.at(0)->span().nanoseconds() != kTenMinutesNs
        || m_rows.at(1)->span().nanoseconds() != kFifteenMinutesNs)
        return;
    Vtl15IestRowReader* tenMinutes = m_rows.at(0);
    Vtl15IestRowReader* fifteenMinutes = m_rows.at(1);
    tenMinutes->open();
    fifteenMinutes->open();
    const Vtl15CmtDateTime first10 = tenMinutes->seekIndex(0);
    const Vtl15CmtDateTime first15 = fifteenMinutes->seekIndex(0);
    tenMinutes->close();
    fifteenMinutes->close();
    Vtl15CmtDateTime first = first10;
    if (!first.isValid() || (first15.isValid() && first15 < first))
        first = first15;
    if (!first.isValid())
        return;
    // A first stamp 20 minutes into a 30-minute cycle turns the order 10, 15, 20, 30 into 20, 30,
    // 10, 15. The entry at the cycle's end has phase 0; without a match the order stays.
    const quint64 phase = first.nanoseconds() % m_cycleNs;
    const auto start = std::find_if(m_pattern.begin(), m_pattern.end(), [&](const Entry& entry) {
        return entry.offsetNs % m_cycleNs == phase;
    });
    if (start != m_pattern.end())
        std::rotate(m_pattern.begin(), start, m_pattern.end());
}

Status Vtl15CestTallyDateTimeRow::open()
{
    for (Vtl15IestRowReader* row : qAsConst(m_rows)) {
        const Status status = row->open();
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

Status Vtl15CestTallyDateTimeRow::close()
{
    for (Vtl15IestRowReader* row : qAsConst(m_rows)) {
        const Status status = row->close();
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

// Adds up the rows of all readers, then corrects for shared stamps by inclusion and exclusion:
// pairs are subtracted, triples added back, and so on. The shared number is worked out from the
// longest covered time, not read from the rows. One hour of 10- and 15-minute rows gives 6 + 4 -
// 60 / 30 = 8.
qint64 Vtl15CestTallyDateTimeRow::countInRange(const Vtl15CmtDateTimeRange& range) const
{
    QVector<qint64> counts;
    qint64 sum = 0;
    double longest = 0;
    for (const Vtl15IestRowReader* row : m_rows) {
        const qint64 count = row->countInRange(range);
        counts.append(count);
        sum += count;
        longest = std::max(longest, double(count) * double(row->span().nanoseconds()));
    }
    const int n = m_rows.size();
    for (quint32 set = 1; set < (1u << n); ++set) {
        int members = 0;
        quint64 multiple = 1;
        bool counted = true;
        for (int i = 0; i < n && counted; ++i) {
            if ((set & (1u << i)) == 0)
                continue;
            ++members;
            counted = counts.at(i) > 0;
            multiple = lcmOf(multiple, m_rows.at(i)->span().nanoseconds());
        }
        if (members < 2 || !counted || multiple == 0)
            continue;
        const qint64 shared = qint64(std::floor(longest / double(multiple)));
        sum += members % 2 == 0 ? -shared : shared;
    }
    return sum;
}

Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::seekIndex(quint32 index)
{
    const qint64 n = qint64(index);
    if (m_pattern.isEmpty() || n > m_total)
        return {};
    const qint64 entries = m_pattern.size();
    const qint64 cycle = n / entries;
    const int j = int(n % entries);
    Vtl15IestRowReader* row = m_pattern.at(j).rows.first();
    qint64 before = 0;
    for (int e = 0; e < j; ++e)
        before += m_pattern.at(e).rows.count(row);
    // The reader's rows in the entries before this one, plus those of the full cycles. In the
    // unrotated 10- and 15-minute pattern, n = 5 gives cycle 1 and the entry at 15, so inner = 0 +
    // 1 * 2: the third 15-minute row, at 45.
    const qint64 inner = before + cycle * m_perCycle.value(row);
    if (inner < 0 || inner > qint64(std::numeric_limits<quint32>::max()))
        return {};
    m_current = row;
    m_index = n;
    m_currentTime = row->seekIndex(quint32(inner));
    return m_currentTime;
}

// The number of rows counted up to t serves as the index to try; when that row lies after t, the
// one before it is taken, so 8 counted rows lead to index 8 or 7. With none counted the first row
// is kept even if it lies after t, and with all counted the last row is used.
Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::seekCounted(Vtl15CmtDateTime t)
{
    if (m_total <= 0)
        return {};
    if (t < Vtl15CmtDateTime::minimum())
        qWarning() << " rFrom:" << Vtl15CmtDateTime::minimum() << ">"
                   << " rTo:" << t;
    const qint64 counted = countInRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), t));
    if (counted >= m_total)
        return seekIndex(quint32(m_total - 1));
    Vtl15CmtDateTime reached = seekIndex(quint32(counted));
    if (reached.isValid() && t < reached && counted > 0)
        reached = seekIndex(quint32(counted - 1));
    return reached;
}

Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::seekAtOrAfter(Vtl15CmtDateTime t)
{
    return seekCounted(t);
}

Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::seekAfter(Vtl15CmtDateTime t)
{
    return seekCounted(t);
}

// The position moves to the row reached even when its time differs from t and the result is
// invalid.
Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::seekExact(Vtl15CmtDateTime t)
{
    const Vtl15CmtDateTime reached = seekCounted(t);
    return reached == t ? reached : Vtl15CmtDateTime();
}

Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::previous()
{
    if (m_index <= 0)
        return {};
    return seekIndex(quint32(m_index - 1));
}

// At the last row the position stays where it is, so previous() still steps back from there.
Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::next()
{
    if (m_index + 1 >= m_total)
        return {};
    return seekIndex(quint32(m_index + 1));
}

Vtl15CmtDateTime Vtl15CestTallyDateTimeRow::advance()
{
    return next();
}

Vtl15CmtDateTimeSpan Vtl15CestTallyDateTimeRow::currentSpan() const
{
    // For a stamp shared with the shortest row this is that row's span, as it comes first in the
    // entry.
    return !m_pattern.isEmpty() && m_current ? m_current->currentSpan() : Vtl15CmtDateTimeSpan();
}

quint8 Vtl15CestTallyDateTimeRow::rowFlag() const
{
    return m_current ? m_current->rowFlag() : 0;
}

QString Vtl15CestTallyDateTimeRow::className() const
{
    return QStringLiteral("Vtl15CestTallyDateTimeRow");
}

} // namespace Vtl15
