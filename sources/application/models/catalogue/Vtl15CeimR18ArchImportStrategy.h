#pragma once

#include "Vtl15CeimR35ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R18 recording folder (and the base of the OQT-R18P simulator's): the R35
// steps (minimum version "0.30") without time zone, transients or control signals, which the
// model does not record.
class Vtl15CeimR18ArchImportStrategy : public Vtl15CeimR35ArchImportStrategy
{
public:
    Vtl15CeimR18ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                                   const Vtl15CmtDateTimeRange& range, int point);

    Status importTimeZone() override { return Status_Ok; }
    Status importTransients() override { return Status_Ok; }
    Status importSignals() override { return Status_Ok; }

    // The progress total: twice the bytes of the point's "RUV", "PQR" and "PQA" files and the
    // "VOV" bytes once (one aggregate pass).
    quint64 r18ProgressEstimate();

protected:
    // For the derived models: their name, then the same construction.
    Vtl15CeimR18ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                                   const QString& archivePath, const Vtl15CmtDateTimeRange& range,
                                   int point);

    // The layout-2 block headers of the R18 carry the model's own columns, not the R35 ones.
    Status importEarlierAggregate(const Vtl15IeimRawDataFeederFactory& feeders,
                                  const PqaRecordedPoint& point) override;
};

} // namespace Vtl15
