#include "Vtl15CcsHQZR57Card.h"

#include "Vtl15CasHQZR57.h"

namespace Vtl15 {

Vtl15CcsHQZR57Card::Vtl15CcsHQZR57Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR57Card(moduleName, parent)
{
}

Vtl15CcsHQZR57Card::~Vtl15CcsHQZR57Card() = default;

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsHQZR57Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                          const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasHQZR57>(moduleName(), documents, lookup);
}

} // namespace Vtl15
