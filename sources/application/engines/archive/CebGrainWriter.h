#pragma once

#include "CebBirchWriter.h"
#include "Vtl15Status.h"

#include <array>
#include <memory>

namespace Vtl15 {

class CebGrainStatistics;

// Second pass of the grain index: sends every key to the index writer of its level, or of the
// next level above that has one. The caller gives a writer for each level the statistics left
// with keys (an entry of CebBirchWriter::entrySize(count, segments) bytes, node size 1024).
class CebGrainWriter
{
public:
    static constexpr int kLevels = 64;

    CebGrainWriter() = default;
    virtual ~CebGrainWriter() = default;

    // Takes over the writer of a level (0..63); a level outside gives false.
    bool setWriter(int level, std::unique_ptr<CebBirchWriter> writer);
    CebBirchWriter* writer(int level) const;

    // begin of every present writer; Status_OperationError at the first failure.
    Status begin();
    // Status_ArgumentInvalid for the invalid key or one below the previous key (logged); a key
    // equal to the previous one is ignored; Status_OperationError when no writer is present at or
    // above its level.
    Status add(quint64 key);
    // Adds every key the finished statistics kept, as add of each in order would: the keys of
    // each group of levels go to its writer a stretch at a time (CebBirchWriter::addRun), or
    // merged key by key with those of the top level when the group was merged into it.
    // Status_OperationError when the statistics kept no keys, when keys were added before or a
    // group's writer is missing; the writers' statuses pass through.
    Status addKeptStretches(const CebGrainStatistics& statistics);
    // end of every present writer; Status_OperationError at the first failure.
    Status end();

private:
    std::array<std::unique_ptr<CebBirchWriter>, kLevels> m_writers;
    quint64 m_lastKey = ~quint64(0);
    bool m_hasLastKey = false;
};

} // namespace Vtl15
