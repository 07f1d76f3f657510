#include "DvxR91ArchImportStrategy.h"

#include "LinuxMeterModelNames.h"

namespace Vtl {

DvxR91ArchImportStrategy::DvxR91ArchImportStrategy(const QString& sourcePath,
                                                   const QString& archivePath,
                                                   const Vtl15::Vtl15CmtDateTimeRange& range,
                                                   int point)
    : DvxR91ArchImportStrategy(Vtl15::modelNameDvxR91(), sourcePath, archivePath, range, point)
{
}

DvxR91ArchImportStrategy::DvxR91ArchImportStrategy(const QString& modelName,
                                                   const QString& sourcePath,
                                                   const QString& archivePath,
                                                   const Vtl15::Vtl15CmtDateTimeRange& range,
                                                   int point)
    : Vtl15::Vtl15CeimR57ArchImportStrategy(modelName, sourcePath, archivePath, range, point)
{
}

QString DvxR91ArchImportStrategy::aggregateSignature() const
{
    // The PS variant writes the DVX-R91 head.
    if (analyzerName() == Vtl15::modelNameJmvR91())
        return QStringLiteral(
            "virtual Vtl15::Status Vtl::JmvR91ArchImportStrategy::importAggregate()");
    return QStringLiteral("virtual Vtl15::Status Vtl::DvxR91ArchImportStrategy::importAggregate()");
}

QVector<DvxR91ArchImportStrategy::AggregatePass> DvxR91ArchImportStrategy::aggregatePasses()
{
    // The newer headers keep the norm's record in blocks of its own, imported as the R57 line
    // imports them: a user pass alone would pass over every norm block.
    if (storedVersionReaches(Vtl15::Vtl15ImgAnalyzerFeatures::Firmware_FullSupport))
        return newHeaderPasses();
    return {AggregatePass{false, {0}, {}, QStringLiteral(" IMPORT.USER")}};
}

} // namespace Vtl
