/*
 * Files ascending keys by level and then folds the levels into groups of four. While keys are
 * added, each goes into the set of its own level and, if asked for, into the kept keys of its
 * group. finish then merges the level sets but leaves the kept keys as they were filed.
 */
#include "CebGrainStatistics.h"

#include "BirchKeys.h"
#include "CebBirchKey.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kGroupLevels = CebGrainStatistics::kGroupLevels;
constexpr int kTopLevel = CebGrainStatistics::kLevels - 1;

} // namespace

Status CebGrainStatistics::addAny(quint64 key)
{
    if (m_finished)
        return Status_OperationError;
    if (key == kBirchInvalidKey) {
        qWarning() << "Invalid birch key";
        return Status_ArgumentInvalid;
    }
    if (m_hasLastKey && key < m_lastKey) {
        qWarning() << "Current key is less than last key" << CebBirchKey(key)
                   << CebBirchKey(m_lastKey);
        return Status_ArgumentInvalid;
    }
    // An equal key differs in no bit, so it has no level to be filed under.
    if (m_hasLastKey && key == m_lastKey)
        return Status_Ok;
    // Key 12 after key 8 differs in bit 2 at the highest, so it is filed under level 2, in group
    // 0.
    const int level = grainLevel(key, m_lastKey, m_hasLastKey);
    m_levels[size_t(level)].add(key);
    if (m_keeping) {
        m_kept[size_t(level / kGroupLevels)].add(key);
        ++m_keptCount;
    }
    m_lastKey = key;
    m_hasLastKey = true;
    return Status_Ok;
}

void CebGrainStatistics::merge(int from, int into)
{
    m_levels[size_t(into)] = CebBirchKeySet::merge(m_levels[size_t(into)], m_levels[size_t(from)]);
    m_levels[size_t(from)] = CebBirchKeySet();
}

Status CebGrainStatistics::finish()
{
    if (m_finished)
        return Status_OperationError;
    // Tops run 3, 7, ..., 63: levels 0 to 2 go into 3, levels 4 to 6 into 7.
    for (int top = kGroupLevels - 1; top < kLevels; top += kGroupLevels) {
        for (int level = top - kGroupLevels + 1; level < top; ++level)
            merge(level, top);
    }
    // The highest group below the top that holds keys is folded into level 63, and just that one.
    // With keys in 3, 11 and 63, level 11 is emptied into 63 and level 3 stays.
    for (int level = kTopLevel - kGroupLevels; level >= kGroupLevels - 1; level -= kGroupLevels) {
        if (m_levels[size_t(level)].keyCount() > 0) {
            merge(level, kTopLevel);
            break;
        }
    }
    m_finished = true;
    return Status_Ok;
}

void CebGrainStatistics::dropKeptKeys()
{
    m_keeping = false;
    m_kept = {};
    m_keptCount = 0;
}

bool CebGrainStatistics::isFinished() const
{
    return m_finished;
}

quint64 CebGrainStatistics::count(int level) const
{
    return keySet(level).keyCount();
}

quint64 CebGrainStatistics::segmentCount(int level) const
{
    return keySet(level).groupCount();
}

CebBirchKeySet CebGrainStatistics::keySet(int level) const
{
    return level >= 0 && level < kLevels ? m_levels[size_t(level)] : CebBirchKeySet();
}

} // namespace Vtl15
