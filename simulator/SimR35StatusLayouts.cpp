/*
 * Picks the status telegram class by comparing the whole model name, ignoring case.
 */
#include "SimR35StatusLayouts.h"

#include "Vtl15CtsHQZR57AnalyzerStatus.h"
#include "Vtl15CtsR57AnalyzerStatus.h"

namespace Vtl {

std::unique_ptr<Vtl15::Vtl15CtsR35AnalyzerStatus> createStatusTelegram(const QString& model)
{
    if (model.compare(QLatin1String("OQT-R57"), Qt::CaseInsensitive) == 0)
        return std::make_unique<Vtl15::Vtl15CtsR57AnalyzerStatus>();
    if (model.compare(QLatin1String("HQZ-R57"), Qt::CaseInsensitive) == 0)
        return std::make_unique<Vtl15::Vtl15CtsHQZR57AnalyzerStatus>();
    // The R91 meters are built on the R57 and answer in its layout.
    for (const char* meter : {"DVX-R91", "DVX-R91-PS", "JMV-R91"}) {
        // No prefix matching: DVX-R91 does not cover DVX-R91-PS, so each variant needs its own
        // entry.
        if (model.compare(QLatin1String(meter), Qt::CaseInsensitive) == 0)
            return std::make_unique<Vtl15::Vtl15CtsR57AnalyzerStatus>();
    }
    // Unknown and empty names end here too, so the result is never null.
    return std::make_unique<Vtl15::Vtl15CtsR35AnalyzerStatus>();
}

} // namespace Vtl
