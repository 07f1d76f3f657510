#pragma once

#include "BirchKeys.h"
#include "CebBirchKeySet.h"
#include "Vtl15Status.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Vtl15 {

// First pass of the grain index: files every ascending key under the highest bit in which it
// differs from the key before it, then groups the levels so that only 3, 7, ..., 63 hold keys.
// Afterwards each level's key count and high-word count give N and S of its index entry. Asked
// to, it also keeps the keys it files, by the level they end up in, so that the index can be
// written from them (CebGrainWriter::addKeptStretches) without going over the keys a second time.
class CebGrainStatistics
{
public:
    static constexpr int kLevels = 64;
    // Levels grouped into one: keys of levels 0 to 3 end up in level 3, and so on.
    static constexpr int kGroupLevels = 4;
    static constexpr int kGroups = kLevels / kGroupLevels;

    CebGrainStatistics() = default;
    virtual ~CebGrainStatistics() = default;

    // Status_OperationError after finish; Status_ArgumentInvalid for the invalid key or a key below
    // the previous one (both logged). A key equal to the previous one is ignored.
    Status add(quint64 key)
    {
        // The common case, inlined: a key above the one before it.
        if (m_hasLastKey && key > m_lastKey && key != kBirchInvalidKey && !m_finished) {
            const int level = grainLevel(key, m_lastKey, true);
            m_levels[size_t(level)].add(key);
            if (m_keeping) {
                m_kept[size_t(level / kGroupLevels)].add(key);
                ++m_keptCount;
            }
            m_lastKey = key;
            return Status_Ok;
        }
        return addAny(key);
    }
    // Groups the levels; Status_OperationError on a second call.
    Status finish();

    bool isFinished() const;
    // Keys of a level (0 for a level outside 0..63).
    quint64 count(int level) const;
    // Distinct high 32-bit words of a level's keys: its segment count.
    quint64 segmentCount(int level) const;
    // The keys of a level (an empty set for a level outside 0..63).
    CebBirchKeySet keySet(int level) const;

    // Keeps the keys added from now on (call before the first add).
    void keepKeys() { m_keeping = true; }
    // Keeps no keys any more and frees those kept.
    void dropKeptKeys();
    // Every key added was kept.
    bool keepsKeys() const { return m_keeping; }
    quint64 keptKeyCount() const { return m_keptCount; }

    // The kept keys filed in one group of levels (0..kGroups - 1), ascending; before finish()
    // merges the groups, so a group merged into the top level still has its own keys here.
    class KeptKeys
    {
    public:
        quint64 count() const { return m_count; }
        // Calls visit(key) for each key in order.
        template <typename Visit>
        void forEach(Visit visit) const
        {
            // Run by run, and within a run block by block.
            for (std::size_t run = 0; run < m_runs.size(); ++run) {
                const quint64 high = quint64(m_runs[run].high) << 32;
                const quint64 end = run + 1 < m_runs.size() ? m_runs[run + 1].first : m_count;
                for (quint64 i = m_runs[run].first; i < end;) {
                    const quint32* block = m_blocks[std::size_t(i / kBlockKeys)].data();
                    const quint64 blockEnd = std::min(end, (i / kBlockKeys + 1) * kBlockKeys);
                    for (; i < blockEnd; ++i)
                        visit(high | block[std::size_t(i % kBlockKeys)]);
                }
            }
        }
        // Calls visit(high, lows, count) for each stretch of keys of one high word that lie
        // together, in order: the keys of forEach, their low words as kept.
        template <typename Visit>
        void forEachStretch(Visit visit) const
        {
            for (std::size_t run = 0; run < m_runs.size(); ++run) {
                const quint64 end = run + 1 < m_runs.size() ? m_runs[run + 1].first : m_count;
                for (quint64 i = m_runs[run].first; i < end;) {
                    const quint32* block = m_blocks[std::size_t(i / kBlockKeys)].data();
                    const quint64 blockEnd = std::min(end, (i / kBlockKeys + 1) * kBlockKeys);
                    visit(m_runs[run].high, block + std::size_t(i % kBlockKeys), blockEnd - i);
                    i = blockEnd;
                }
            }
        }
        // The key at place i (below count()).
        quint64 at(quint64 i, std::size_t& run) const
        {
            while (run + 1 < m_runs.size() && m_runs[run + 1].first <= i)
                ++run;
            return (quint64(m_runs[run].high) << 32)
                | m_blocks[std::size_t(i / kBlockKeys)][std::size_t(i % kBlockKeys)];
        }

    private:
        friend class CebGrainStatistics;
        // Low words in blocks, so that growing never copies them.
        static constexpr quint64 kBlockKeys = 16384;
        struct Run
        {
            quint64 first;
            quint32 high;
        };
        void add(quint64 key)
        {
            if (m_count % kBlockKeys == 0) {
                m_blocks.emplace_back();
                m_blocks.back().reserve(kBlockKeys);
            }
            const quint32 high = quint32(key >> 32);
            if (m_runs.empty() || m_runs.back().high != high)
                m_runs.push_back(Run{m_count, high});
            m_blocks.back().push_back(quint32(key));
            ++m_count;
        }
        std::vector<std::vector<quint32>> m_blocks;
        std::vector<Run> m_runs;
        quint64 m_count = 0;
    };
    const KeptKeys& keptKeys(int group) const { return m_kept[std::size_t(group)]; }

private:
    Status addAny(quint64 key);
    void merge(int from, int into);

    std::array<CebBirchKeySet, kLevels> m_levels;
    quint64 m_lastKey = ~quint64(0);
    bool m_hasLastKey = false;
    bool m_finished = false;
    bool m_keeping = false;
    std::array<KeptKeys, kGroups> m_kept;
    quint64 m_keptCount = 0;
};

} // namespace Vtl15
