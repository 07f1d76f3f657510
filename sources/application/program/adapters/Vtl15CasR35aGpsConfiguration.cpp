/*
 * Copies the resynchronisation threshold and factor between the settings document and the R35
 * record. The factor is a double in the document and a float in the record, so it is cast on each
 * way.
 */
#include "Vtl15CasR35aGpsConfiguration.h"

#include "Vtl15CmsR35GpsConfiguration.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGps.h"

namespace Vtl15 {

void Vtl15CasR35aGpsConfiguration::read(const Vtl15CmsR35GpsConfiguration& configuration) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    settings->gps().setResynchronisationThreshold(configuration.trigger());
    settings->gps().setResynchronisationFactor(double(configuration.synchronisationFactor()));
}

void Vtl15CasR35aGpsConfiguration::write(Vtl15CmsR35GpsConfiguration& configuration) const
{
    const Vtl15Cps* settings = document();
    if (!settings)
        return;
    configuration.setTrigger(settings->gps().resynchronisationThreshold());
    // Narrowing rounds: a factor of 0.1 becomes about 0.1000000015 and is read back as that.
    configuration.setSynchronisationFactor(float(settings->gps().resynchronisationFactor()));
}

} // namespace Vtl15
