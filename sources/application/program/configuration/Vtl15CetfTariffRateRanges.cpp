/*
 * Splits a span of time into ranges that each carry a tariff rate, and sums values per rate by
 * their time stamp. build() must come first: it sets up the sums and merges the ranges of the
 * rates into one list whose gaps cover() fills. accumulate() then finds the range of each stamp,
 * remembers it for the next call and passes the value to add(). NaN marks a rate that has received
 * no value yet.
 */
#include "Vtl15CetfTariffRateRanges.h"

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

constexpr double kNoSum = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The keys of prices decide which rates get a sum; add() drops values of other rates. Sums start
// afresh, while the last range found is kept if the new list still holds it.
void Vtl15CetfTariffRateRanges::build(
    const QMap<RateType, QList<Vtl15CmtDateTimeRange>>& rangesByRate, const RateRange& whole,
    const QMap<RateType, double>& prices)
{
    m_ranges.clear();
    m_sums.clear();
    for (auto it = prices.constBegin(); it != prices.constEnd(); ++it)
        m_sums.insert(it.key(), kNoSum);
    // Values outside every period are counted to the fallback rate even when the tariff has no
    // such rate (the single-zone tariff), so that no energy silently drops out of the calculation.
    m_sums.insert(kFallbackRate, kNoSum);

    for (auto it = rangesByRate.constBegin(); it != rangesByRate.constEnd(); ++it) {
        QVector<RateRange> list;
        list.reserve(it.value().size());
        for (const Vtl15CmtDateTimeRange& range : it.value())
            list.append(RateRange{range, it.key()});
        // Each merge keeps the list ordered by begin, provided that every rate's own list arrives
        // in that order.
        m_ranges = merge(m_ranges, list);
    }
    m_ranges = cover(m_ranges, whole);
    m_wholeBegin = whole.range.begin();
    m_currentIndex = indexOfCurrent();
}

// On equal begins the entry of b goes first.
QVector<Vtl15CetfTariffRateRanges::RateRange>
Vtl15CetfTariffRateRanges::merge(const QVector<RateRange>& a, const QVector<RateRange>& b)
{
    QVector<RateRange> result;
    result.reserve(a.size() + b.size());
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).range.begin() < b.at(j).range.begin())
            result.append(a.at(i++));
        else
            result.append(b.at(j++));
    }
    while (i < a.size())
        result.append(a.at(i++));
    while (j < b.size())
        result.append(b.at(j++));
    return result;
}

// Gaps are found by comparing neighbours only, so the list must be ordered by begin. With a whole
// of 0 to 24 h and one range of 6 to 13 h, the result is 0-6, 6-13 and 13-24, the outer two with
// the rate of whole.
QVector<Vtl15CetfTariffRateRanges::RateRange>
Vtl15CetfTariffRateRanges::cover(const QVector<RateRange>& list, const RateRange& whole)
{
    if (list.isEmpty())
        return {whole};

    QVector<RateRange> result;
    // Room for n ranges, n - 1 gaps between them and one at each end, with a spare place.
    result.reserve(2 * list.size() + 1);
    const Vtl15CmtDateTime firstBegin = list.first().range.begin();
    if (whole.range.begin() < firstBegin)
        result.append(
            RateRange{Vtl15CmtDateTimeRange(whole.range.begin(), firstBegin), whole.rateType});
    for (int i = 0; i + 1 < list.size(); ++i) {
        const RateRange& item = list.at(i);
        result.append(item);
        const Vtl15CmtDateTime nextBegin = list.at(i + 1).range.begin();
        if (item.range.end() < nextBegin)
            result.append(
                RateRange{Vtl15CmtDateTimeRange(item.range.end(), nextBegin), whole.rateType});
    }
    const RateRange& last = list.last();
    result.append(last);
    if (last.range.end() < whole.range.end())
        result.append(
            RateRange{Vtl15CmtDateTimeRange(last.range.end(), whole.range.end()), whole.rateType});
    return result;
}

Vtl15CetfTariffRateRanges::RateType
Vtl15CetfTariffRateRanges::accumulate(Vtl15CmtDateTime timeStamp, double value)
{
    // The range found last answers only while it is one of the ranges: after a build with other
    // periods it may hold stamps that now belong to another rate.
    if (m_currentIndex < 0 || !m_current.contains(timeStamp)) {
        // The search starts after the period found last: values in time order find their
        // period at the first visit.
        const int count = m_ranges.size();
        const int start = m_currentIndex < 0 ? 0 : m_currentIndex + 1;
        int found = -1;
        for (int visited = 0; visited < count; ++visited) {
            // Wraps round so that earlier ranges are tried too: with three ranges and the last one
            // current, the order is 0, 1, 2.
            const int index = (start + visited) % count;
            if (m_ranges.at(index).contains(timeStamp)) {
                found = index;
                break;
            }
        }
        // The very first stamp gets a second look with inclusive bounds, so that it need not go to
        // the fallback rate if contains() turns it down.
        if (found < 0 && timeStamp == m_wholeBegin)
            found = indexOfWholeBegin();
        if (found < 0) {
            // The remembered range stays as it was, so the next search starts from the same place.
            add(kFallbackRate, value);
            return kFallbackRate;
        }
        m_current = m_ranges.at(found);
        m_currentIndex = found;
    }
    add(m_current.rateType, value);
    return m_current.rateType;
}

void Vtl15CetfTariffRateRanges::add(RateType rateType, double value)
{
    const auto it = m_sums.find(rateType);
    // A NaN value is skipped, as adding it would turn the whole sum into NaN.
    if (it == m_sums.end() || std::isnan(value))
        return;
    // The first real value replaces the marker with 0, since NaN plus a number stays NaN.
    if (std::isnan(it.value()))
        it.value() = 0.0;
    it.value() += value;
}

double Vtl15CetfTariffRateRanges::sum(RateType rateType) const
{
    // NaN comes back both for a rate without values and for one that has no sum.
    return m_sums.value(rateType, kNoSum);
}

// Clears the sums only; the rates, the ranges and the search position stay, so accumulation can
// restart without build().
void Vtl15CetfTariffRateRanges::reset()
{
    for (auto it = m_sums.begin(); it != m_sums.end(); ++it)
        it.value() = kNoSum;
}

int Vtl15CetfTariffRateRanges::indexOfWholeBegin() const
{
    for (int i = 0; i < m_ranges.size(); ++i) {
        const Vtl15CmtDateTimeRange& range = m_ranges.at(i).range;
        if (range.begin() <= m_wholeBegin && m_wholeBegin <= range.end())
            return i;
    }
    return -1;
}

// Gives -1 when the new list lacks the remembered range, which makes accumulate() search from the
// first range.
int Vtl15CetfTariffRateRanges::indexOfCurrent() const
{
    return m_ranges.indexOf(m_current);
}

} // namespace Vtl15
