#include "BirchEntryWriters.h"

#include "CebBirchWriter.h"
#include "CebGrainStatistics.h"
#include "CebGrainWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"

namespace Vtl15 {

Status createBirchEntryWriter(Vtl15CeaArchiverTRVAR20& archive, const QString& entryName,
                              quint64 keys, quint64 segments,
                              std::unique_ptr<CebBirchWriter>& writer)
{
    Status status =
        archive.addEntry(entryName, qint64(CebBirchWriter::entrySize(keys, segments)), true);
    if (status != Status_Ok)
        return status;
    IedDataStoragePtr storage;
    status = archive.entry(entryName, storage);
    if (status != Status_Ok)
        return status;
    if (!storage)
        return Status_NoResources;
    writer = std::make_unique<CebBirchWriter>(storage, segments, keys);
    return Status_Ok;
}

Status createBirchEntryWriter(Vtl15CeaArchiverTRVAR20& archive, const QString& entryName,
                              const CebBirchKeySet& keys, std::unique_ptr<CebBirchWriter>& writer)
{
    return createBirchEntryWriter(archive, entryName, keys.keyCount(), keys.groupCount(), writer);
}

Status createGrainEntryWriters(Vtl15CeaArchiverTRVAR20& archive,
                               const CebGrainStatistics& statistics,
                               const std::function<QString(int level)>& name,
                               std::unique_ptr<CebGrainWriter>& writers)
{
    auto made = std::make_unique<CebGrainWriter>();
    for (int level = 0; level < CebGrainStatistics::kLevels; ++level) {
        const CebBirchKeySet keys = statistics.keySet(level);
        if (keys.keyCount() == 0)
            continue;
        std::unique_ptr<CebBirchWriter> writer;
        const Status status = createBirchEntryWriter(archive, name(level), keys, writer);
        if (status != Status_Ok)
            return status;
        made->setWriter(level, std::move(writer));
    }
    writers = std::move(made);
    return Status_Ok;
}

} // namespace Vtl15
