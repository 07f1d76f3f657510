/*
 * Looks up what a filled tariff record holds: areas by type, a tariff by kind, and emptiness,
 * which depends on zones and plot points alone.
 */
#include "Vtl15CprTariffs.h"

namespace Vtl15 {

QList<QPair<qint64, qint64>> Vtl15CprTariffs::Tariff::areaRanges(int type) const
{
    QList<QPair<qint64, qint64>> ranges;
    for (const Area& area : areas) {
        if (area.type == type)
            ranges.append(qMakePair(area.begin, area.end));
    }
    return ranges;
}

bool Vtl15CprTariffs::isEmpty() const
{
    for (const Tariff& tariff : m_tariffs) {
        if (!tariff.zones.isEmpty() || !tariff.times.isEmpty())
            return false;
    }
    return true;
}

Vtl15CprTariffs::Tariff& Vtl15CprTariffs::tariff(int kind)
{
    // A kind of 3 or -1 gives index 0, so the reference stays inside the array.
    return m_tariffs[kind >= 0 && kind < kTariffKindCount ? kind : TariffKind_C11];
}

const Vtl15CprTariffs::Tariff& Vtl15CprTariffs::tariff(int kind) const
{
    return m_tariffs[kind >= 0 && kind < kTariffKindCount ? kind : TariffKind_C11];
}

} // namespace Vtl15
