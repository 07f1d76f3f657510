#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>

namespace Vtl15 {

// Sorts a time-ordered run of values into the rates of a tariff: the periods of each rate are
// merged into one list that covers the whole calculation, and every value is added to the sum of
// the rate whose period holds its time stamp. The period found last is remembered, so values in
// time order cost one comparison each. Not thread-safe; one object per calculation.
class Vtl15CetfTariffRateRanges
{
public:
    using RateType = Vtl15CetfTariffsSettings::TariffRateType;

    // Rate of the values whose time stamp lies in no period.
    static constexpr RateType kFallbackRate = Vtl15CetfTariffsSettings::TariffRateType_OffPeak;

    // A period and the rate that applies in it. A time stamp t lies in it when
    // begin < t <= end: the begin belongs to the period before.
    struct RateRange
    {
        Vtl15CmtDateTimeRange range;
        RateType rateType = RateType(0);

        bool contains(Vtl15CmtDateTime t) const { return range.begin() < t && t <= range.end(); }

        friend bool operator==(const RateRange& a, const RateRange& b)
        {
            return a.range == b.range && a.rateType == b.rateType;
        }
        friend bool operator!=(const RateRange& a, const RateRange& b) { return !(a == b); }
    };

    Vtl15CetfTariffRateRanges() = default;
    virtual ~Vtl15CetfTariffRateRanges() = default;

    // Prepares one calculation: a sum for every rate of prices (only its keys are used) and for
    // the fallback rate, all NaN; the periods of every rate merged in ascending rate order; the
    // gaps between them and up to both ends of whole filled with whole's rate. Keeps current(),
    // which goes on answering only when it is one of the new ranges.
    void build(const QMap<RateType, QList<Vtl15CmtDateTimeRange>>& rangesByRate,
               const RateRange& whole, const QMap<RateType, double>& prices);

    // Adds the value to the sum of the rate whose period holds the time stamp and returns that
    // rate; a time stamp in no period goes to the fallback rate. The begin of the whole period
    // belongs to the first period that starts there (periods otherwise exclude their begin), so
    // that the first value of a calculation is priced like the moments after it.
    RateType accumulate(Vtl15CmtDateTime timeStamp, double value);
    // Adds to one sum; nothing for a rate without a sum or for a NaN value (a missing value).
    void add(RateType rateType, double value);
    // The accumulated value; NaN when the rate has no sum or nothing was added to it.
    double sum(RateType rateType) const;
    // Sets every sum to NaN, keeping the rates.
    virtual void reset();

    const QVector<RateRange>& ranges() const { return m_ranges; }
    RateRange current() const { return m_current; }

    // Merge of two lists ascending by begin; on equal begins the item of b comes first.
    static QVector<RateRange> merge(const QVector<RateRange>& a, const QVector<RateRange>& b);
    // The list (ascending by begin) with its gaps and both ends up to whole filled with whole's
    // rate; overlapping items are all kept, none is shortened.
    static QVector<RateRange> cover(const QVector<RateRange>& list, const RateRange& whole);

private:
    int indexOfCurrent() const;
    // Position of the first period holding the whole period's begin, -1 when none does.
    int indexOfWholeBegin() const;

    Vtl15CmgMap<RateType, double> m_sums;
    QVector<RateRange> m_ranges;
    RateRange m_current;
    Vtl15CmtDateTime m_wholeBegin;
    // Position of m_current in m_ranges, -1 when it is not there.
    int m_currentIndex = -1;
};

} // namespace Vtl15
