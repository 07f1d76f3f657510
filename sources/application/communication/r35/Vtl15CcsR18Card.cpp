#include "Vtl15CcsR18Card.h"

#include "R18RecordingMemory.h"
#include "Vtl15CasR18.h"

namespace Vtl15 {

Vtl15CcsR18Card::Vtl15CcsR18Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR35Card(moduleName, parent)
{
}

Vtl15CcsR18Card::~Vtl15CcsR18Card() = default;

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR18Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                       const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR18>(moduleName(), documents, lookup, &m_points);
}

double Vtl15CcsR18Card::estimateMemoryUsage(int documentIndex, int pointNumber)
{
    return estimateR18RecordingMemory(documentIndex, pointNumber);
}

} // namespace Vtl15
