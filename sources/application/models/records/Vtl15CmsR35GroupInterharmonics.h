/*
 * Extends the base group by one thresholds member, which is read and replaced as a whole and takes
 * part in copying and equality.
 */
#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35InterharmonicsThresholds.h"

namespace Vtl15 {

// An interharmonics group: one event threshold per interharmonic.
class Vtl15CmsR35GroupInterharmonics : public Vtl15CmsR35GroupBase
{
public:
    Vtl15CmsR35GroupInterharmonics();
    // The member-wise copy serves clone() too, so a field added to the class is copied without
    // further code, but operator== has to be extended by hand.
    Vtl15CmsR35GroupInterharmonics(const Vtl15CmsR35GroupInterharmonics&) = default;
    Vtl15CmsR35GroupInterharmonics& operator=(const Vtl15CmsR35GroupInterharmonics&) = default;
    ~Vtl15CmsR35GroupInterharmonics() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    // Gives a view of the member, not a snapshot.
    const Vtl15CmsR35InterharmonicsThresholds& thresholds() const { return m_thresholds; }
    void setThresholds(const Vtl15CmsR35InterharmonicsThresholds& value) { m_thresholds = value; }

    // The parameter configurations and the fields; NaN floats compare equal.
    friend bool operator==(const Vtl15CmsR35GroupInterharmonics& a,
                           const Vtl15CmsR35GroupInterharmonics& b);
    friend bool operator!=(const Vtl15CmsR35GroupInterharmonics& a,
                           const Vtl15CmsR35GroupInterharmonics& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR35InterharmonicsThresholds m_thresholds;
};

} // namespace Vtl15
