/*
 * Adapts the R35 import to the R18 by giving the context its own progress estimate and by reading
 * earlier aggregates with the R18 schema. The public constructor delegates to the protected one,
 * so derived models get the same setup under their own name.
 */
#include "Vtl15CeimR18ArchImportStrategy.h"

#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimR18Schema.h"

namespace Vtl15 {

Vtl15CeimR18ArchImportStrategy::Vtl15CeimR18ArchImportStrategy(const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR18ArchImportStrategy(Vtl15CmgR18ModuleId::name(), sourcePath, archivePath, range,
                                     point)
{
}

Vtl15CeimR18ArchImportStrategy::Vtl15CeimR18ArchImportStrategy(const QString& modelName,
                                                               const QString& sourcePath,
                                                               const QString& archivePath,
                                                               const Vtl15CmtDateTimeRange& range,
                                                               int point)
    : Vtl15CeimR35ArchImportStrategy(modelName, sourcePath, archivePath, range, point)
{
    // The callback captures this, so the strategy must stay alive and at the same address for as
    // long as the context may call it.
    context().setTotalBytesEstimate([this] { return r18ProgressEstimate(); });
}

// With 1000 bytes of RUV, 200 of PQR, 300 of PQA and 50 of VOV the total is 2 * 1500 + 50 = 3050.
quint64 Vtl15CeimR18ArchImportStrategy::r18ProgressEstimate()
{
    const Vtl15CeimJoinRawDataFeederFactory feeders(&context());
    return 2
        * (feeders.totalSize(QStringLiteral("RUV")) + feeders.totalSize(QStringLiteral("PQR"))
           + feeders.totalSize(QStringLiteral("PQA")))
        + feeders.totalSize(QStringLiteral("VOV"));
}

Status
Vtl15CeimR18ArchImportStrategy::importEarlierAggregate(const Vtl15IeimRawDataFeederFactory& feeders,
                                                       const PqaRecordedPoint& point)
{
    // The import gets only the address of this local reader; that holds because import() finishes
    // before the function returns.
    Vtl15CmimPQAv2HeaderReader header;
    return Vtl15CeimPQAAggregateSchemed<Vtl15CmimR18Schema>(&context(), &header, &feeders, {0},
                                                            point)
        .import();
}

} // namespace Vtl15
