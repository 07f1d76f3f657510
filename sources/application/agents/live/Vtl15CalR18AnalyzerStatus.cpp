/*
 * Overrides three steps of the R35 status adapter: two do nothing, and the third returns the time
 * stamp without any conversion.
 */
#include "Vtl15CalR18AnalyzerStatus.h"

namespace Vtl15 {

void Vtl15CalR18AnalyzerStatus::adaptGps(Vtl15CplStatusData&, const Vtl15CmsR35AnalyzerStatus&) { }

void Vtl15CalR18AnalyzerStatus::adaptGsmModemState(Vtl15CplStatusData&,
                                                   const Vtl15CmsR35AnalyzerStatus&)
{
}

Vtl15CmtDateTime Vtl15CalR18AnalyzerStatus::toLocalTime(Vtl15CmtDateTime timeStamp) const
{
    return timeStamp;
}

} // namespace Vtl15
