/*
 * Builds the annual tariff from the settings' list of annual zone types and finds a zone's
 * position through a fixed table. List and table state the order of the months separately, so a
 * change to one has to be repeated in the other.
 */
#include "Vtl15CpcTariffAnnual.h"

#include "TariffLists.h"

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

// Built on the first call and then shared by all objects. Positions count from 0: ZoneType_Month1
// gives 0, ZoneType_Month12 gives 11.
const Vtl15CmgMap<Settings::ZoneType, int>& zonePositions()
{
    static const Vtl15CmgMap<Settings::ZoneType, int> kPositions =
        Vtl15CmgMap<Settings::ZoneType, int>()
        << qMakePair(Settings::ZoneType_Month1, 0) << qMakePair(Settings::ZoneType_Month2, 1)
        << qMakePair(Settings::ZoneType_Month3, 2) << qMakePair(Settings::ZoneType_Month4, 3)
        << qMakePair(Settings::ZoneType_Month5, 4) << qMakePair(Settings::ZoneType_Month6, 5)
        << qMakePair(Settings::ZoneType_Month7, 6) << qMakePair(Settings::ZoneType_Month8, 7)
        << qMakePair(Settings::ZoneType_Month9, 8) << qMakePair(Settings::ZoneType_Month10, 9)
        << qMakePair(Settings::ZoneType_Month11, 10) << qMakePair(Settings::ZoneType_Month12, 11);
    return kPositions;
}

} // namespace

Vtl15CpcTariffAnnual::Vtl15CpcTariffAnnual(QObject* parent)
    : Vtl15IpcTariff(parent)
{
    ensureRates(TariffLists::zonedRateTypes());
    // Zone edits are changes of the tariff.
    for (Vtl15CpcBillingZone* zone : appendZones(Settings::annualZoneTypes()))
        connect(zone, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpcTariffAnnual& Vtl15CpcTariffAnnual::operator=(const Vtl15CpcTariffAnnual& other)
{
    // This class adds no fields of its own, so the base assignment is the whole copy.
    Vtl15IpcTariff::operator=(other);
    return *this;
}

QList<Settings::ZoneType> Vtl15CpcTariffAnnual::zoneTypes() const
{
    return Settings::annualZoneTypes();
}

int Vtl15CpcTariffAnnual::zoneIndex(Settings::ZoneType type) const
{
    return indexByTable(zonePositions(), type);
}

} // namespace Vtl15
