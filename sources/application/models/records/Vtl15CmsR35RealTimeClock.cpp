#include "Vtl15CmsR35RealTimeClock.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35RealTimeClock::~Vtl15CmsR35RealTimeClock() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35RealTimeClock& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35RealTimeClock]"
                              << "\n\tdate/time:           "
                              << static_cast<const Vtl15CmtDateTime&>(record.dateTime())
                              << "\n\tignore zone/dst:     "
                              << (record.ignoreZoneDst() ? "true" : "false")
                              << "\n\ttime zone offset:    " << record.timeZoneOffset()
                              << "\n\tdaylight saving time:"
                              << (record.daylightSavingTime() ? "true" : "false");
    return debug;
}

} // namespace Vtl15
