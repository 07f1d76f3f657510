#include "Vtl15CcsHQZR57Card.h"

#include "Vtl15CasHQZR57.h"

namespace Vtl15 {

Vtl15CcsHQZR57Card::Vtl15CcsHQZR57Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR35Card(moduleName, parent)
{
}

Vtl15CcsHQZR57Card::~Vtl15CcsHQZR57Card() = default;

Status Vtl15CcsHQZR57Card::readPointConfigurations(Vtl15CmsR35Analyzer& record,
                                                   const Vtl15CmgAnalyzerUnit& unit,
                                                   const Vtl15ImgDirTreeLayout& layout)
{
    Q_UNUSED(record)
    Q_UNUSED(unit)
    Q_UNUSED(layout)
    return Status_Ok;
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsHQZR57Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                          const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasHQZR57>(moduleName(), documents, lookup);
}

int Vtl15CcsHQZR57Card::waveformRecordSize(quint8 nominalFrequencyCode) const
{
    return waveformBytesPerChannelR57(nominalFrequencyCode);
}

} // namespace Vtl15
