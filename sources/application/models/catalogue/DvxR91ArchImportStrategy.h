#pragma once

#include "Vtl15CeimR57ArchImportStrategy.h"

namespace Vtl {

// The import of a recording of the DVX-R91 (and the base of the DVX-R91-PS): the OQT-R57 steps
// under its own model name, with aggregate passes whose header is chosen by the model's
// full-support firmware version.
class DvxR91ArchImportStrategy : public Vtl15::Vtl15CeimR57ArchImportStrategy
{
public:
    DvxR91ArchImportStrategy(const QString& sourcePath, const QString& archivePath,
                             const Vtl15::Vtl15CmtDateTimeRange& range, int point);

    // With the newer header when the stored version is not below the model's full-support
    // version ("3.21" on the R91 meters, compared as numbers): the R57 line's passes, the norm's
    // record (fast-stream or standard pass) where the recording keeps it, then the user pass;
    // else the version 2 pass alone.
    QVector<AggregatePass> aggregatePasses() override;

protected:
    // The DVX-R91 head (also for the PS variant), the JMV-R91's own for the JMV-R91.
    QString aggregateSignature() const override;

    DvxR91ArchImportStrategy(const QString& modelName, const QString& sourcePath,
                             const QString& archivePath, const Vtl15::Vtl15CmtDateTimeRange& range,
                             int point);
};

} // namespace Vtl
