/*
 * Sizes archive entries from key and group counts, adds them to the archive and places birch
 * writers on the storages it hands back. The single-entry path adds, opens and wraps one entry.
 * The grain path first collects the levels that hold keys, then adds their entries in one call and
 * only then makes the writers. The remaining overloads forward to one of these two paths. The
 * caller's writer pointers are assigned as the last step, so they keep their old value when a call
 * fails.
 */
#include "BirchEntryWriters.h"

#include "CebBirchKeySet.h"
#include "CebBirchWriter.h"
#include "CebGrainStatistics.h"
#include "CebGrainWriter.h"
#include "IedDataStorage.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QVector>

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
    // The constructor takes segments before keys, the reverse of entrySize. Both are quint64, so
    // swapped arguments would compile unnoticed.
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
    return createGrainEntryWriters(archive, {GrainEntries{&statistics, name, &writers}});
}

Status createGrainEntryWriters(Vtl15CeaArchiverTRVAR20& archive,
                               const std::vector<GrainEntries>& indexes)
{
    // An empty function lets every writer write straight into its archive entry.
    return createGrainEntryWritersThrough(archive, indexes, GrainEntryThrough());
}

Status createGrainEntryWritersThrough(Vtl15CeaArchiverTRVAR20& archive,
                                      const std::vector<GrainEntries>& indexes,
                                      const GrainEntryThrough& through)
{
    // What is needed to make one writer once its storage is known. levels, entries and storages
    // run in parallel: position i means the same grain level in all three.
    struct Level
    {
        CebGrainWriter* writers;
        std::size_t index;
        int level;
        quint64 keys;
        quint64 segments;
    };
    // Owns the new writers until everything has succeeded. Each one is a separate heap object, so
    // the raw pointers kept in Level stay valid when this vector grows.
    std::vector<std::unique_ptr<CebGrainWriter>> made;
    QVector<Level> levels;
    QVector<Vtl15CeaArchiverTRVAR20::NewEntry> entries;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        made.push_back(std::make_unique<CebGrainWriter>());
        for (int level = 0; level < CebGrainStatistics::kLevels; ++level) {
            const CebBirchKeySet keys = indexes[i].statistics->keySet(level);
            // Skips both lists together, which keeps their positions matched: if only levels 3 and
            // 7 hold keys, they take positions 0 and 1.
            if (keys.keyCount() == 0)
                continue;
            levels.append(Level{made.back().get(), i, level, keys.keyCount(), keys.groupCount()});
            entries.append(Vtl15CeaArchiverTRVAR20::NewEntry{
                indexes[i].name(level),
                qint64(CebBirchWriter::entrySize(keys.keyCount(), keys.groupCount())), true});
        }
    }
    QVector<IedDataStoragePtr> storages;
    const Status status = archive.addEntries(entries, &storages);
    if (status != Status_Ok)
        return status;
    for (int i = 0; i < levels.size(); ++i) {
        // Returning here destroys the writers made so far through made.
        if (!storages.at(i))
            return Status_NoResources;
        const Level& level = levels.at(i);
        IedDataStoragePtr storage =
            through ? through(level.index, level.level, storages.at(i)) : IedDataStoragePtr();
        if (!storage)
            storage = storages.at(i);
        level.writers->setWriter(
            level.level, std::make_unique<CebBirchWriter>(storage, level.segments, level.keys));
    }
    // An index without any keys still gets a CebGrainWriter, one on which no level writer was set.
    for (std::size_t i = 0; i < indexes.size(); ++i)
        *indexes[i].writers = std::move(made[i]);
    return Status_Ok;
}

} // namespace Vtl15
