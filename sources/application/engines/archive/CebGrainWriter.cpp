/*
 * Distributes ascending keys over the index writers of the levels, between one begin and one end.
 * Keys arrive either singly through add, which finds the level from the previous key, or all at
 * once from finished statistics through addKeptStretches, which needs no levels computed again.
 * Both leave the highest key stored in m_lastKey, so add can go on after addKeptStretches, but not
 * the other way round.
 */
#include "CebGrainWriter.h"

#include "BirchKeys.h"
#include "CebBirchKey.h"
#include "CebGrainStatistics.h"

#include <QtCore/QDebug>

#include <utility>

namespace Vtl15 {

bool CebGrainWriter::setWriter(int level, std::unique_ptr<CebBirchWriter> writer)
{
    if (level < 0 || level >= kLevels)
        return false;
    m_writers[size_t(level)] = std::move(writer);
    return true;
}

CebBirchWriter* CebGrainWriter::writer(int level) const
{
    return level >= 0 && level < kLevels ? m_writers[size_t(level)].get() : nullptr;
}

Status CebGrainWriter::begin()
{
    for (const auto& writer : m_writers) {
        if (writer && writer->begin() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

Status CebGrainWriter::add(quint64 key)
{
    if (key == kBirchInvalidKey)
        return Status_ArgumentInvalid;
    if (m_hasLastKey && key < m_lastKey) {
        qWarning() << "Current key is less than last key" << CebBirchKey(key)
                   << CebBirchKey(m_lastKey);
        return Status_ArgumentInvalid;
    }
    if (m_hasLastKey && key == m_lastKey)
        return Status_Ok;
    // The search goes upwards because finish may have emptied a level into a higher one. With
    // writers at 11 and 63, a key of level 9 goes to 11 and a key of level 14 to 63.
    for (int level = grainLevel(key, m_lastKey, m_hasLastKey); level < kLevels; ++level) {
        if (m_writers[size_t(level)]) {
            const Status status = m_writers[size_t(level)]->add(key);
            // A refused key does not become the previous key, so the next one is still compared
            // with the last key that was stored.
            if (status == Status_Ok) {
                m_lastKey = key;
                m_hasLastKey = true;
            }
            return status;
        }
    }
    return Status_OperationError;
}

Status CebGrainWriter::addKeptStretches(const CebGrainStatistics& statistics)
{
    // The kept keys must be the first ones written: the writers take keys in ascending order, and
    // these start again from the lowest.
    if (!statistics.keepsKeys() || !statistics.isFinished() || m_hasLastKey)
        return Status_OperationError;
    constexpr int kTop = kLevels - 1;
    constexpr int kTopGroup = CebGrainStatistics::kGroups - 1;
    quint64 lastKey = 0;
    bool any = false;
    Status status = Status_Ok;
    const auto putStretches = [&](CebBirchWriter& writer,
                                  const CebGrainStatistics::KeptKeys& keys) {
        keys.forEachStretch([&](quint32 high, const quint32* lows, quint64 count) {
            // After a failure the remaining stretches are still visited but no longer written. The
            // lastKey they go on changing is then not used.
            if (status == Status_Ok)
                status = writer.addRun(high, lows, count);
            // Low words ascend within a stretch, so its last one gives its highest key.
            const quint64 key = (quint64(high) << 32) | lows[count - 1];
            // The groups are written one after another and their key ranges overlap, so the
            // highest key need not be in the last group. A group ending at 40 may follow one
            // ending at 90.
            if (!any || key > lastKey)
                lastKey = key;
            any = true;
        });
    };
    // A group merged into the top level: at most one, found by its missing writer.
    int merged = -1;
    for (int group = 0; group < kTopGroup; ++group) {
        const int level =
            group * CebGrainStatistics::kGroupLevels + CebGrainStatistics::kGroupLevels - 1;
        const CebGrainStatistics::KeptKeys& keys = statistics.keptKeys(group);
        if (keys.count() == 0)
            continue;
        CebBirchWriter* writer = m_writers[size_t(level)].get();
        // No writer at a group's level means that finish moved its keys into level 63. It does so
        // for one group at most, so a second group without a writer is an error.
        if (!writer) {
            if (merged >= 0 || !m_writers[size_t(kTop)])
                return Status_OperationError;
            merged = group;
            continue;
        }
        putStretches(*writer, keys);
        if (status != Status_Ok)
            return status;
    }
    const CebGrainStatistics::KeptKeys& top = statistics.keptKeys(kTopGroup);
    if (top.count() > 0 || merged >= 0) {
        CebBirchWriter* writer = m_writers[size_t(kTop)].get();
        if (!writer)
            return Status_OperationError;
        if (merged < 0) {
            putStretches(*writer, top);
        } else {
            // Both groups ascend and hold no key twice: merged in key order, key by key.
            const CebGrainStatistics::KeptKeys& other = statistics.keptKeys(merged);
            quint64 a = 0;
            quint64 b = 0;
            // Each run index remembers where at() found its last key. The places asked for never
            // go down, so it moves forward only and needs no search from the start.
            std::size_t runA = 0;
            std::size_t runB = 0;
            while (status == Status_Ok && (a < top.count() || b < other.count())) {
                // The count tests come first, so that at() is not called past the end of either
                // group. With 5 and 9 in the top group and 7 in the other, the order is 5, 7, 9.
                const bool fromTop =
                    b == other.count() || (a < top.count() && top.at(a, runA) < other.at(b, runB));
                const quint64 key = fromTop ? top.at(a++, runA) : other.at(b++, runB);
                status = writer->add(key);
                if (!any || key > lastKey)
                    lastKey = key;
                any = true;
            }
        }
    }
    if (status == Status_Ok && any) {
        m_lastKey = lastKey;
        m_hasLastKey = true;
    }
    return status;
}

Status CebGrainWriter::end()
{
    for (const auto& writer : m_writers) {
        if (writer && writer->end() != Status_Ok)
            return Status_OperationError;
    }
    return Status_Ok;
}

} // namespace Vtl15
