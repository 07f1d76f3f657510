#pragma once

#include "Vtl15IagSingleton.h"
#include "Vtl15IcgNetworkUnits.h"

#include <QtCore/QObject>

namespace Vtl15 {

// The application's side of what the TCP links ask: the registered analyzers and their
// connection filter (Vtl15CagRegisteredDevices), the GPRS and Wi-Fi flags of the media settings
// (Vtl15CagPresenterMedia) and the present unit (Vtl15CagUnitsTransfer). Installed at start-up
// with install(); every answer is a copy taken under its owner's lock.
class Vtl15CagNetworkUnits : public QObject,
                             public Vtl15IcgNetworkUnits,
                             public Vtl15IagSingleton<Vtl15CagNetworkUnits>
{
    Q_OBJECT

public:
    Vtl15CagNetworkUnits() = default;
    ~Vtl15CagNetworkUnits() override;

    QList<Vtl15CmgAnalyzerUnit> registeredUnits() const override;
    QString connectionFilter() const override;
    bool isMediumScanned(Vtl15Imd::Medium medium) const override;
    Vtl15CmgAnalyzerUnit presentUnit() const override;

    // Makes the singleton the links' source.
    static void installForLinks();
};

} // namespace Vtl15
