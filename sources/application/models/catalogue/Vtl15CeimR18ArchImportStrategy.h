#pragma once

#include "Vtl15CeimR35ArchImportStrategy.h"

namespace Vtl15 {

// The import of an OQT-R18 recording folder: the R35 steps (minimum version "0.30") without time
// zone, transients or control signals, which the model does not record.
class Vtl15CeimR18ArchImportStrategy final : public Vtl15CeimR35ArchImportStrategy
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
};

} // namespace Vtl15
