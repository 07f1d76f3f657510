#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The time-zone step of an import: scans the analyzer's log of the recording and stores the
// time-zone record of the imported point as "tz" (the log's first one when the point has none,
// nothing when the log has none) and every clock-resynchronisation record as "ths". Both entries
// are written even when empty. Importer thread only.
class Vtl15CeimTimeZone
{
public:
    // logPath: the log inside the recording; the context must outlive the step.
    Vtl15CeimTimeZone(Vtl15CmimArchiveImportContex* context, const QString& logPath);
    virtual ~Vtl15CeimTimeZone() = default;

    // The first failing entry write's status; Status_NoResources without a context, recording or
    // archive. A missing log gives two empty entries.
    Status import();

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
    QString m_logPath;
};

} // namespace Vtl15
