#include "Vtl15CeimR26AnalysisImportStrategy.h"

#include "Vtl15CeimR26AnalysisAnalyzer.h"
#include "Vtl15CeimR26AnalysisConfiguration.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmgR26kModuleId.h"
#include "Vtl15CmgR26kxModuleId.h"
#include "Vtl15IeimArchImportStrategy.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CeimR26AnalysisImportStrategy::Vtl15CeimR26AnalysisImportStrategy(const QString& sourcePath,
                                                                       const QString& archivePath,
                                                                       const Vtl15CmtDateTimeRange&,
                                                                       int)
    : m_archivePath(archivePath)
    , m_scratchPath(Vtl15IeimArchImportStrategy::scratchPathOf(archivePath))
    , m_context(sourcePath, &m_archive)
{
    // A failed creation shows later, as the status of the first step that writes.
    m_archive.create(m_scratchPath, 1);
}

Vtl15CeimR26AnalysisImportStrategy::~Vtl15CeimR26AnalysisImportStrategy()
{
    if (!m_finished)
        discardScratch();
}

void Vtl15CeimR26AnalysisImportStrategy::discardScratch()
{
    Vtl15IeimArchImportStrategy::discardScratchArchive(m_archive, m_scratchPath);
}

Status Vtl15CeimR26AnalysisImportStrategy::importAnalyzer()
{
    const QStringList family{Vtl15CmgR26ModuleId::name(), Vtl15CmgR26kModuleId::name(),
                             Vtl15CmgR26kxModuleId::name()};
    return Vtl15CeimR26AnalysisAnalyzer(&m_context, family, QStringLiteral("1.00"),
                                        &Vtl15CmgModelCatalogue::instance())
        .importIdentity();
}

Status Vtl15CeimR26AnalysisImportStrategy::importConfiguration()
{
    return Vtl15CeimR26AnalysisConfiguration(&m_context).import();
}

Status Vtl15CeimR26AnalysisImportStrategy::importEN50160Configuration()
{
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::importRMS()
{
    qWarning() << "Import RMS is invalid!";
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::importGpsPositions()
{
    return Status_Ok;
}

Status Vtl15CeimR26AnalysisImportStrategy::finishImport(Status result)
{
    m_finished = true;
    return Vtl15IeimArchImportStrategy::finishScratchArchive(
        m_archive, m_scratchPath, m_archivePath, result, m_context.isEndOfFeedForced());
}

} // namespace Vtl15
