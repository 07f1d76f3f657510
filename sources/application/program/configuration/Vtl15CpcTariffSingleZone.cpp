/*
 * Fills a tariff with the single-zone rates and one billing zone, and maps the zone type to its
 * place in the inherited zone list. Storage, copying and lookup stay in the base class, whose
 * billingZone() calls zoneIndex() here to find the zone.
 */
#include "Vtl15CpcTariffSingleZone.h"

#include "TariffLists.h"

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// The positions must match the order in which the constructor appends the zones, because
// billingZone() uses them as list indexes.
const Vtl15CmgMap<Settings::ZoneType, int>& zonePositions()
{
    static const Vtl15CmgMap<Settings::ZoneType, int> kPositions =
        Vtl15CmgMap<Settings::ZoneType, int>() << qMakePair(Settings::ZoneType_Single, 0);
    return kPositions;
}

} // namespace

Vtl15CpcTariffSingleZone::Vtl15CpcTariffSingleZone(QObject* parent)
    : Vtl15IpcTariff(parent)
{
    ensureRates(TariffLists::singleRateTypes());
    // Zone edits are changes of the tariff.
    for (Vtl15CpcBillingZone* zone : appendZones(Settings::singleZoneTypes()))
        connect(zone, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpcTariffSingleZone& Vtl15CpcTariffSingleZone::operator=(const Vtl15CpcTariffSingleZone& other)
{
    Vtl15IpcTariff::operator=(other);
    return *this;
}

QList<Settings::ZoneType> Vtl15CpcTariffSingleZone::zoneTypes() const
{
    return Settings::singleZoneTypes();
}

int Vtl15CpcTariffSingleZone::zoneIndex(Settings::ZoneType type) const
{
    return indexByTable(zonePositions(), type);
}

} // namespace Vtl15
