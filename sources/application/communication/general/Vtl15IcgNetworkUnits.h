#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Imd.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// What the TCP links need of the application: the registered analyzers (where to look for them),
// the serial number the user chose to connect to, whether a medium is to be scanned, and the
// present unit (a lost link reconnects to it with its access code). The application installs its
// implementation at start-up; without one the TCP links find nothing and never reconnect.
//
// Called from the device stores' scan threads and the transfer commander's thread; an
// implementation hands out copies under its own locks.
class Vtl15IcgNetworkUnits
{
public:
    virtual ~Vtl15IcgNetworkUnits() = default;

    // Copies of the registered analyzers, in list order.
    virtual QList<Vtl15CmgAnalyzerUnit> registeredUnits() const = 0;
    // The serial number chosen for connecting; empty: every analyzer.
    virtual QString connectionFilter() const = 0;
    // The user's media settings scan this medium (Medium_GSM or Medium_WiFi).
    virtual bool isMediumScanned(Vtl15Imd::Medium medium) const = 0;
    // A copy of the present unit of the transfer units; a default unit when none is present.
    virtual Vtl15CmgAnalyzerUnit presentUnit() const = 0;

    // The installed implementation (not owned; null until one is installed). Installing null
    // removes it.
    static Vtl15IcgNetworkUnits* installed();
    static void install(Vtl15IcgNetworkUnits* units);
};

} // namespace Vtl15
