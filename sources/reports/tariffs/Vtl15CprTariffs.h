#pragma once

#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cmath>

namespace Vtl15 {

// The tariff record of one energy-cost report: per tariff kind (single-zone C11, multi-zone C12a,
// annual C22a) its name, its rates with their price, energy and cost, the totals, the running cost
// for the plot and the tariff's zones along the time axis; the currency, the priced range and the
// intervals that had no data. Filled by Vtl15CarTariffs, read by the report builders. A plain
// value; an empty record (isEmpty()) holds no result.
class Vtl15CprTariffs
{
public:
    using RateType = Vtl15CetfTariffsSettings::TariffRateType;

    // In the order of Vtl15CpcTariffs::tariff(type).
    enum TariffKind {
        TariffKind_C11 = 0,
        TariffKind_C12a = 1,
        TariffKind_C22a = 2
    };
    static constexpr int kTariffKindCount = 3;

    // Tariff area types of the plot's zones: the peaks (dear hours) and the off-peak time.
    static constexpr int kPeakAreaType = 0;
    static constexpr int kOffPeakAreaType = 1;

    // One rate of a tariff; energy in Wh, price per kWh, cost in the currency. NaN: no value.
    struct Zone
    {
        RateType rateType = Vtl15CetfTariffsSettings::TariffRateType_AllDay;
        QString name;
        double price = std::nan("");
        double energy = std::nan("");
        double cost = std::nan("");
    };

    // A stretch of the time axis under one area type (nanoseconds, begin < end).
    struct Area
    {
        qint64 begin = 0;
        qint64 end = 0;
        int type = kOffPeakAreaType;
    };

    struct Tariff
    {
        QString name;
        QVector<Zone> zones;
        // Sums over the zones; NaN when nothing was priced.
        double energy = std::nan("");
        double cost = std::nan("");
        // The running total of the cost since the range's begin at the rows' time stamps
        // (nanoseconds); NaN marks a gap.
        QVector<qint64> times;
        QVector<float> costs;
        QVector<Area> areas;

        // The begin-end pairs of the areas of a type, as the graph takes them.
        QList<QPair<qint64, qint64>> areaRanges(int type) const;
    };

    Vtl15CprTariffs() = default;

    // Back to the empty record.
    void clear() { *this = Vtl15CprTariffs(); }
    // No tariff was priced.
    bool isEmpty() const;

    // Kinds outside the three give the single-zone tariff.
    Tariff& tariff(int kind);
    const Tariff& tariff(int kind) const;

    QString currency() const { return m_currency; }
    void setCurrency(const QString& currency) { m_currency = currency; }
    Vtl15CmtDateTimeRange range() const { return m_range; }
    void setRange(const Vtl15CmtDateTimeRange& range) { m_range = range; }
    // Rows read within the range, and the intervals of the range that no row covered.
    int intervalCount() const { return m_intervalCount; }
    void setIntervalCount(int count) { m_intervalCount = count; }
    int missingIntervalCount() const { return m_missingIntervalCount; }
    void setMissingIntervalCount(int count) { m_missingIntervalCount = count; }
    // The averaging period of the rows read (nanoseconds); 0 when none were.
    qint64 intervalPeriod() const { return m_intervalPeriod; }
    void setIntervalPeriod(qint64 period) { m_intervalPeriod = period; }

private:
    Tariff m_tariffs[kTariffKindCount];
    QString m_currency;
    Vtl15CmtDateTimeRange m_range;
    int m_intervalCount = 0;
    int m_missingIntervalCount = 0;
    qint64 m_intervalPeriod = 0;
};

} // namespace Vtl15
