#pragma once

#include "Vtl15CmsR26ClampsOrientation.h"
#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15CmsR26kxPortSettings.h"
#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <array>
#include <memory>

namespace Vtl {

// What an R26-family analyzer keeps of its settings and answers to the settings commands: the
// four point configurations ("OK"/"ZK"), the memory split ("OP"/"ZP"), the card geometry ("Op"),
// the clock ("OT"/"ZT", the host clock plus what was written), the clamps ("OI"/"ZI"), the
// protection and codes ("OZ"/"ZZ"), the recording control ("ZW": start 2, stop 1) and the R26kx
// line settings ("OU"/"ZU"). Not thread-safe: the peer calls it under its own lock.
class SimR26Settings final
{
public:
    SimR26Settings();
    ~SimR26Settings();

    // A telegram for the command, or null when these settings do not play it.
    static std::unique_ptr<Vtl15::Vtl15ItgR26> create(const QByteArray& code);
    // Fills the answer or takes the request of a telegram made by create; state is the
    // analyzer's state that "ZW" changes, cardFolder the card whose point folders the
    // geometry's usages count (none without one).
    Vtl15::Vtl15ItgR26::OperationStatus handle(Vtl15::Vtl15ItgR26& telegram, int& state,
                                               const QString& cardFolder);

    const Vtl15::Vtl15CmsR26MeasurementPointNumbered& point(int index) const;
    // The free share of a point's allocation on the card, in percent from 0 to 100: what its
    // recordings in cardFolder leave of the blocks the geometry ("Op") gives it. A full or
    // overfull allocation, and one of no blocks, is 0.
    double freeMemoryPercent(const Vtl15::Vtl15CmgMeasurementPointNumber& point,
                             const QString& cardFolder) const;
    // The settings kept, as the read commands answer them: "point N" ("OK") for the four points
    // and "memory" ("OP").
    QMap<QString, QByteArray> images() const;
    const Vtl15::Vtl15CmsR26kxPortSettings& portSettings() const { return m_portSettings; }
    const Vtl15::Vtl15CmsR26RegistrationProtection& protection() const { return m_protection; }
    const Vtl15::Vtl15CmsR26ClampsOrientation& clampsOrientation() const { return m_clamps; }
    // The last recording command taken ("ZW"): its point and action.
    const Vtl15::Vtl15CmsR26RegistrationEnable& registrationEnable() const { return m_enable; }
    // Seconds the analyzer's clock runs ahead of the host's.
    qint64 clockOffsetSecs() const { return m_clockOffsetSecs; }
    void setClockOffsetSecs(qint64 seconds) { m_clockOffsetSecs = seconds; }
    // How many "ZU" were taken.
    int portSettingsChanges() const { return m_portSettingsChanges; }

private:
    std::array<Vtl15::Vtl15CmsR26MeasurementPointNumbered, 4> m_points;
    Vtl15::Vtl15CmsR26MemoryAllocation m_allocation;
    Vtl15::Vtl15CmsR26DiskGeometry m_geometry;
    Vtl15::Vtl15CmsR26ClampsOrientation m_clamps;
    Vtl15::Vtl15CmsR26RegistrationProtection m_protection;
    Vtl15::Vtl15CmsR26RegistrationEnable m_enable;
    Vtl15::Vtl15CmsR26kxPortSettings m_portSettings;
    qint64 m_clockOffsetSecs = 0;
    int m_portSettingsChanges = 0;
};

} // namespace Vtl
