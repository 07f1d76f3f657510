/*
 * Answers the links' questions by forwarding each to the singleton that owns the data. An owner
 * may be absent; the answer is then a neutral one: an empty list, an empty filter, false or a
 * default unit.
 */
#include "Vtl15CagNetworkUnits.h"

#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUnitsTransfer.h"

namespace Vtl15 {

Vtl15CagNetworkUnits::~Vtl15CagNetworkUnits()
{
    // Clears the installed pointer only while it still refers to this object: a source installed
    // later stays, and the links are not left with a pointer to a destroyed one.
    if (Vtl15IcgNetworkUnits::installed() == this)
        Vtl15IcgNetworkUnits::install(nullptr);
}

QList<Vtl15CmgAnalyzerUnit> Vtl15CagNetworkUnits::registeredUnits() const
{
    QList<Vtl15CmgAnalyzerUnit> units;
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    if (!devices)
        return units;
    const int count = devices->count();
    for (int i = 0; i < count; ++i)
        units.append(devices->device(i));
    return units;
}

QString Vtl15CagNetworkUnits::connectionFilter() const
{
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    return devices ? devices->searchedSerial() : QString();
}

bool Vtl15CagNetworkUnits::isMediumScanned(Vtl15Imd::Medium medium) const
{
    const Vtl15CagPresenterMedia* presenter = Vtl15CagPresenterMedia::instance();
    if (!presenter)
        return false;
    if (medium == Vtl15Imd::Medium_WiFi)
        return presenter->media()->wifi().isEnabled();
    if (medium == Vtl15Imd::Medium_GSM)
        return presenter->media()->gprs().isEnabled();
    // A medium other than Wi-Fi and GSM has no flag here and counts as not scanned.
    return false;
}

Vtl15CmgAnalyzerUnit Vtl15CagNetworkUnits::presentUnit() const
{
    const Vtl15CagUnitsTransfer* units = Vtl15CagUnitsTransfer::instance();
    return units ? units->presentUnit() : Vtl15CmgAnalyzerUnit();
}

void Vtl15CagNetworkUnits::installForLinks()
{
    Vtl15IcgNetworkUnits::install(instance());
}

} // namespace Vtl15
