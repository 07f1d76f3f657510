#include "Vtl15CcsR43.h"

#include "Vtl15CasR43.h"

namespace Vtl15 {

Vtl15CcsR43::Vtl15CcsR43(const QString& moduleName, Vtl15IetR35Processor* processor,
                         QObject* parent)
    : Vtl15CcsR35(moduleName, processor, parent)
{
}

Vtl15CcsR43::~Vtl15CcsR43() = default;

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR43::createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                                     const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR43>(moduleName(), documents, lookup);
}

} // namespace Vtl15
