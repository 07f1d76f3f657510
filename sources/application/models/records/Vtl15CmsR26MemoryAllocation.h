#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ElementwiseEquality.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// The split of an R26 analyzer's memory card among its four measurement points, in percent.
// Valid when the four shares add up to 100 (to well within the tenth of a percent the card keeps).
class Vtl15CmsR26MemoryAllocation : public Vtl15Ims
{
public:
    static constexpr int kShareCount = 4;
    static constexpr float kDefaultSharePercent = 25.0f;
    static constexpr float kWholeCardPercent = 100.0f;

    // Four shares of 25 %.
    Vtl15CmsR26MemoryAllocation();
    Vtl15CmsR26MemoryAllocation(const Vtl15CmsR26MemoryAllocation&) = default;
    Vtl15CmsR26MemoryAllocation& operator=(const Vtl15CmsR26MemoryAllocation&) = default;
    ~Vtl15CmsR26MemoryAllocation() override;

    // True when the shares add up to 100 within 0.001 %; otherwise the warning "Memory
    // allocation of" <sum> "does not add up to 100%%" and false.
    bool isValid() const override;

    QVector<float> shares() const { return m_shares; }
    // Replaces the shares when the list has exactly four and answers true; otherwise the warning
    // "Invalid size", no change and false. The sum is not tested here.
    bool setShares(const QVector<float>& shares);
    // The share of the point's index; 0.0 for an index outside the list.
    float share(const Vtl15CmgMeasurementPointNumber& pointNumber) const;
    void resetShares();

    friend bool operator==(const Vtl15CmsR26MemoryAllocation& a,
                           const Vtl15CmsR26MemoryAllocation& b)
    {
        return elementwiseEqual(a.m_shares, b.m_shares);
    }
    friend bool operator!=(const Vtl15CmsR26MemoryAllocation& a,
                           const Vtl15CmsR26MemoryAllocation& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_shares;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26MemoryAllocation)
