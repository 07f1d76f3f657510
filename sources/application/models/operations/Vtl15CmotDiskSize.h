#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgPointUsage.h"
#include "Vtl15Imo.h"

#include <QtCore/QList>

namespace Vtl15 {

// Reads the size of the analyzer's card (block size and count) and the usage of each measurement
// point. Removable only when built so: the status window polls it, other requesters do not.
class Vtl15CmotDiskSize final : public Vtl15Imo
{
public:
    explicit Vtl15CmotDiskSize(bool removable);

    Vtl15Imo* clone() const override { return new Vtl15CmotDiskSize(*this); }
    Operation type() const override { return Operation_DiskSize; }
    bool isRemovable() const override { return m_removable; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotDiskSize& other) const;

    quint32 blockSize() const { return m_blockSize; }
    void setBlockSize(quint32 blockSize) { m_blockSize = blockSize; }
    quint32 blockCount() const { return m_blockCount; }
    void setBlockCount(quint32 blockCount) { m_blockCount = blockCount; }
    // Block size times block count, in 64 bits.
    quint64 diskSize() const { return quint64(m_blockSize) * m_blockCount; }

    // The usage of the point, or a usage of zeros when the point has none.
    const Vtl15CmgPointUsage& pointUsage(const Vtl15CmgMeasurementPointNumber& point) const;
    // Inserts or replaces the usage of the point.
    void setPointUsage(const Vtl15CmgMeasurementPointNumber& point, const Vtl15CmgPointUsage& usage)
    {
        m_pointUsages.insert(point, usage);
    }
    // The points that have a usage, by index.
    QList<Vtl15CmgMeasurementPointNumber> points() const { return m_pointUsages.keys(); }

    // Both sizes 0 and no usages, for reuse.
    void reset();

private:
    quint32 m_blockSize = 0;
    quint32 m_blockCount = 0;
    Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, Vtl15CmgPointUsage> m_pointUsages;
    bool m_removable = false;
};

} // namespace Vtl15
