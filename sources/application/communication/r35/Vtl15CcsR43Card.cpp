/*
 * Supplies the R43 settings adapter to the family's card read, whose sequence stays that of the
 * base class.
 */
#include "Vtl15CcsR43Card.h"

#include "Vtl15CasR43.h"

namespace Vtl15 {

Vtl15CcsR43Card::Vtl15CcsR43Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR35Card(moduleName, parent)
{
}

Vtl15CcsR43Card::~Vtl15CcsR43Card() = default;

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR43Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                       const Vtl15IasAnalyzerLookup* lookup) const
{
    // settingsAdapter calls this once, on first need, and keeps the result.
    return std::make_unique<Vtl15CasR43>(moduleName(), documents, lookup);
}

} // namespace Vtl15
