/*
 * Runs the family's card read without any points and with the R57 adapter, so that the documents
 * receive the card's geometry but keep their points.
 */
#include "Vtl15CcsR57Card.h"

#include "Vtl15CasR57.h"

namespace Vtl15 {

Vtl15CcsR57Card::Vtl15CcsR57Card(const QString& moduleName, QObject* parent)
    : Vtl15CcsR35Card(moduleName, parent)
{
}

Vtl15CcsR57Card::~Vtl15CcsR57Card() = default;

Status Vtl15CcsR57Card::readPointConfigurations(Vtl15CmsR35Analyzer& record,
                                                const Vtl15CmgAnalyzerUnit& unit,
                                                const Vtl15ImgDirTreeLayout& layout)
{
    // Leaving the record without points is what leads readSettings into its geometry-only branch.
    // A point set here would start the full conversion instead.
    Q_UNUSED(record)
    Q_UNUSED(unit)
    Q_UNUSED(layout)
    return Status_Ok;
}

std::unique_ptr<Vtl15IasR35Base>
Vtl15CcsR57Card::createSettingsAdapter(Vtl15IasSettingsDocuments* documents,
                                       const Vtl15IasAnalyzerLookup* lookup) const
{
    return std::make_unique<Vtl15CasR57>(moduleName(), documents, lookup);
}

int Vtl15CcsR57Card::waveformRecordSize(quint8 nominalFrequencyCode) const
{
    return waveformBytesPerChannelR57(nominalFrequencyCode);
}

} // namespace Vtl15
