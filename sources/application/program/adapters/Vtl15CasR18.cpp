#include "Vtl15CasR18.h"

#include "ConversionGuard.h"
#include "Vtl15CasR18MeasurementPoint.h"
#include "Vtl15IasPointFolders.h"
#include "Vtl15IasSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15Cps.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CasR18::Vtl15CasR18(Vtl15IasSettingsDocuments* documents, const Vtl15IasAnalyzerLookup* lookup,
                         const Vtl15IasPointFolders* specs)
    : Vtl15CasR18(Vtl15CmgR18ModuleId::name(), documents, lookup, specs)
{
}

Vtl15CasR18::Vtl15CasR18(const QString& moduleName, Vtl15IasSettingsDocuments* documents,
                         const Vtl15IasAnalyzerLookup* lookup, const Vtl15IasPointFolders* specs)
    : Vtl15CasR35(moduleName, documents, lookup)
    , m_r18LocalSection(kLocalDocumentIndex, documents, specs)
    , m_r18RemoteSection(kRemoteDocumentIndex, documents, specs)
    , m_specs(specs)
{
}

std::optional<QList<Vtl15CmgMeasurementPointNumber>> Vtl15CasR18::treePoints() const
{
    std::optional<QList<Vtl15CmgMeasurementPointNumber>> points;
    if (m_specs)
        points = m_specs->measurementPoints(modelName());
    if (!points)
        qWarning() << "unable to obtain dir tree specs";
    return points;
}

Status Vtl15CasR18::read(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                         const QString& firmwareVersion) const
{
    return guardedConversion(documents() != nullptr,
                             [&] { return readAll(documentIndex, analyzer, firmwareVersion); });
}

Status Vtl15CasR18::write(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    return guardedConversion(documents() != nullptr,
                             [&] { return writeAll(documentIndex, analyzer); });
}

Status Vtl15CasR18::readAll(int documentIndex, const Vtl15CmsR35Analyzer& analyzer,
                            const QString& firmwareVersion) const
{
    section(documentIndex).readAnalyzer(analyzer);
    const auto points = treePoints();
    if (!points)
        return Status_NotFound;
    Status result = Status_Ok;
    Vtl15Cps& settings = documents()->settings(documentIndex);
    const Vtl15CasR18MeasurementPoint converter(modelName(), lookup());
    for (const Vtl15CmgMeasurementPointNumber& point : *points) {
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        keepFirstFailure(
            result,
            converter.read(settings.measurementPoint(point), configuration, firmwareVersion));
    }
    if (!points->isEmpty() && !points->contains(settings.currentMeasurementPointNumber()))
        settings.setCurrentMeasurementPointNumber(points->first());
    return result;
}

Status Vtl15CasR18::writeAll(int documentIndex, Vtl15CmsR35Analyzer& analyzer) const
{
    section(documentIndex).writeAnalyzer(analyzer);
    const auto points = treePoints();
    if (!points)
        return Status_NotFound;
    Status result = Status_Ok;
    const Vtl15Cps& settings = documents()->settings(documentIndex);
    const Vtl15CasR18MeasurementPoint converter(modelName(), lookup());
    for (const Vtl15CmgMeasurementPointNumber& point : *points) {
        OqtMeterRecordingConfiguration configuration = analyzer.pointConfiguration(point);
        keepFirstFailure(result, converter.write(configuration, settings.measurementPoint(point)));
        analyzer.setPointConfiguration(point, configuration);
    }
    return result;
}

} // namespace Vtl15
