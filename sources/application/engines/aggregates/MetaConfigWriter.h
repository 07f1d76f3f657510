#pragma once

#include "IedDataStorage.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;

// Writes an archive's "metaConfig" entry once: 20 bytes, little-endian, int32 6 and the
// recording's begin and end as int64 microseconds (nanoseconds / 1000, truncated). Runs on the
// importer thread; the archive is not owned and must outlive the writer.
class MetaConfigWriter
{
public:
    static constexpr int kEntryBytes = 20;
    static constexpr qint32 kRecordKind = 6;

    explicit MetaConfigWriter(Vtl15CeaArchiverTRVAR20& archive);
    MetaConfigWriter(const MetaConfigWriter&) = delete;
    MetaConfigWriter& operator=(const MetaConfigWriter&) = delete;

    // Status_OperationError for a second call (also after a failed first one); the archive's
    // and the window's statuses unchanged; Status_NoResources without a window to map.
    Status writeTimeRange(const Vtl15CmtDateTimeRange& range);

private:
    Vtl15CeaArchiverTRVAR20& m_archive;
    bool m_written = false;
};

} // namespace Vtl15
