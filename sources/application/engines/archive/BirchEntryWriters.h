#pragma once

#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace Vtl15 {

class CebBirchKeySet;
class CebBirchWriter;
class CebGrainStatistics;
class CebGrainWriter;
class IedDataStorage;
class Vtl15CeaArchiverTRVAR20;

// Adds the archive entry a birch index of keys keys over segments 32-bit segments takes, opens it
// and makes the index's writer on it (not begun). The archive's status when the entry cannot be
// added or opened; Status_NoResources when it gives no storage.
Status createBirchEntryWriter(Vtl15CeaArchiverTRVAR20& archive, const QString& entryName,
                              quint64 keys, quint64 segments,
                              std::unique_ptr<CebBirchWriter>& writer);
// The same for the keys a key set counted.
Status createBirchEntryWriter(Vtl15CeaArchiverTRVAR20& archive, const QString& entryName,
                              const CebBirchKeySet& keys, std::unique_ptr<CebBirchWriter>& writer);

// One birch entry, named by name(level), for every grain level of the finished statistics that
// holds keys; levels without keys get no entry. The writers are not begun.
Status createGrainEntryWriters(Vtl15CeaArchiverTRVAR20& archive,
                               const CebGrainStatistics& statistics,
                               const std::function<QString(int level)>& name,
                               std::unique_ptr<CebGrainWriter>& writers);

// One grain index of a createGrainEntryWriters of many: its finished statistics, its entries'
// names by level, and where its writers go.
struct GrainEntries
{
    const CebGrainStatistics* statistics = nullptr;
    std::function<QString(int level)> name;
    std::unique_ptr<CebGrainWriter>* writers = nullptr;
};
// The entries of every index in their order, as the one above makes them, added with one change
// of the archive's index (the same bytes as adding them one after the other).
Status createGrainEntryWriters(Vtl15CeaArchiverTRVAR20& archive,
                               const std::vector<GrainEntries>& indexes);
// The entries as the one above adds them, each level's writer writing through what
// through(index, level, entry) gives for its entry (index: the place in indexes), or straight
// into the entry where that is null; the caller then brings the bytes into the entry itself.
using GrainEntryThrough = std::function<QSharedPointer<IedDataStorage>(
    std::size_t index, int level, const QSharedPointer<IedDataStorage>& entry)>;
Status createGrainEntryWritersThrough(Vtl15CeaArchiverTRVAR20& archive,
                                      const std::vector<GrainEntries>& indexes,
                                      const GrainEntryThrough& through);

} // namespace Vtl15
