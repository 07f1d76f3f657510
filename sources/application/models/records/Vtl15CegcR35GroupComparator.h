#pragma once

#include "Vtl15CegcR35GroupBase.h"
#include "Vtl15CmsR35GroupBase.h"

namespace Vtl15 {

// The comparator of one group class: groups of the same kind that are both of class Group compare
// by Group's equality; a group of another class is unequal. Self is the concrete comparator, so
// that clone() copies the right class.
template <typename Group, typename Self>
class Vtl15CegcR35GroupComparator : public Vtl15CegcR35GroupBase
{
public:
    bool isEqual(const Vtl15CmsR35GroupBase* one, const Vtl15CmsR35GroupBase* two) const override
    {
        if (!haveSameKind(one, two))
            return false;
        const auto* first = dynamic_cast<const Group*>(one);
        const auto* second = dynamic_cast<const Group*>(two);
        return first && second && *first == *second;
    }

    std::unique_ptr<Vtl15CegcR35GroupBase> clone() const override
    {
        return std::make_unique<Self>();
    }
};

} // namespace Vtl15
