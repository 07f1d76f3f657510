#pragma once

#include "CebBirchKey.h"
#include "Vtl15Status.h"

#include <QtCore/QSet>

namespace Vtl15 {

// What a writer learns about the keys of an index before it reserves the index entry: how many
// keys there are and how many distinct upper halves (groups) they have.
class CebBirchKeySet final
{
public:
    CebBirchKeySet() = default;

    // Status_ArgumentInvalid for the invalid key, which changes nothing.
    Status add(CebBirchKey key)
    {
        // Keys come mostly in order: a run of one upper half is counted here, inlined.
        if (key.isValid() && m_hasLastUpperHalf && key.upperHalf() == m_lastUpperHalf) {
            ++m_keyCount;
            return Status_Ok;
        }
        return addFirstOfRun(key);
    }
    Status add(quint64 key) { return add(CebBirchKey(key)); }

    // The keys of both sets counted together, their upper halves united.
    static CebBirchKeySet merge(const CebBirchKeySet& a, const CebBirchKeySet& b);

    quint64 keyCount() const { return m_keyCount; }
    const QSet<quint32>& upperHalves() const { return m_upperHalves; }
    quint64 groupCount() const { return quint64(m_upperHalves.size()); }
    // Bytes of the index entry: 4 x (keys + 3 x groups + 1).
    quint64 requiredBytes() const;

private:
    // add of a key whose upper half differs from the one before it.
    Status addFirstOfRun(CebBirchKey key);

    quint64 m_keyCount = 0;
    QSet<quint32> m_upperHalves;
    // The upper half added last (it is in the set).
    quint32 m_lastUpperHalf = 0;
    bool m_hasLastUpperHalf = false;
};

} // namespace Vtl15
