#include "CebBirchKeySet.h"

#include "CebBirchWriter.h"

namespace Vtl15 {

Status CebBirchKeySet::addFirstOfRun(CebBirchKey key)
{
    if (!key.isValid())
        return Status_ArgumentInvalid;
    ++m_keyCount;
    // Keys come mostly in order: a run of one upper half is looked up once.
    if (!m_hasLastUpperHalf || key.upperHalf() != m_lastUpperHalf) {
        m_upperHalves.insert(key.upperHalf());
        m_lastUpperHalf = key.upperHalf();
        m_hasLastUpperHalf = true;
    }
    return Status_Ok;
}

CebBirchKeySet CebBirchKeySet::merge(const CebBirchKeySet& a, const CebBirchKeySet& b)
{
    CebBirchKeySet merged = a;
    merged.m_keyCount += b.m_keyCount;
    merged.m_upperHalves.unite(b.m_upperHalves);
    return merged;
}

quint64 CebBirchKeySet::requiredBytes() const
{
    return CebBirchWriter::entrySize(m_keyCount, groupCount());
}

} // namespace Vtl15
