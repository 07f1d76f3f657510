#pragma once

#include "IedDataStorage.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Reader of an archive's "metaConfig" entry (20 bytes, little-endian: int32 archive version, then
// the recording's begin and end as uint64 microseconds since 1970-01-01 UTC). Created detached;
// attach() maps the entry, the destructor detaches. The archive is not owned and must outlive
// attach(); the mapped window stays valid on its own. One thread at a time.
class Vtl15CestMetaConfigReader
{
public:
    static constexpr int kEntrySizeBytes = 20;
    static constexpr qint32 kCurrentArchiveVersion = 6;

    explicit Vtl15CestMetaConfigReader(const Vtl15IeaArchiver& archive);
    Vtl15CestMetaConfigReader(const Vtl15CestMetaConfigReader&) = delete;
    Vtl15CestMetaConfigReader& operator=(const Vtl15CestMetaConfigReader&) = delete;
    virtual ~Vtl15CestMetaConfigReader();

    // Status_Ok; Status_OperationError ("Already attached") when attached; the archive's status
    // when the entry cannot be opened; Status_NoResources when no window was given or its first
    // 20 bytes cannot be mapped (an entry shorter than 20 bytes).
    Status attach();
    void detach();
    bool isAttached() const { return m_data != nullptr; }

    // The version field equals 6. Before attach: "readRange Error" and false.
    bool isVersion6() const;
    // The recording range; an end before the begin is logged and collapses to the end. Before
    // attach: "readRange Error" and a default range.
    Vtl15CmtDateTimeRange readRange() const;

private:
    const Vtl15IeaArchiver* m_archive = nullptr;
    IedDataStoragePtr m_storage;
    const uchar* m_data = nullptr;
};

} // namespace Vtl15
