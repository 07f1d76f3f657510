/*
 * Stores either its own kind or one passed by a derived class, and compares the base part and the
 * single maximum.
 */
#include "Vtl15CmsR35GroupMax.h"

#include "Vtl15CegcR35Float.h"

namespace Vtl15 {

Vtl15CmsR35GroupMax::Vtl15CmsR35GroupMax()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_Max)
{
}

// Only the kind differs from the default constructor; the maximum still starts as invalidFloat()
// through its member initializer.
Vtl15CmsR35GroupMax::Vtl15CmsR35GroupMax(int type)
    : Vtl15CmsR35GroupBase(type)
{
}

Vtl15CmsR35GroupMax::~Vtl15CmsR35GroupMax() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupMax::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupMax>(*this);
}

bool operator==(const Vtl15CmsR35GroupMax& a, const Vtl15CmsR35GroupMax& b)
{
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && Vtl15CegcR35Float::isEqual(a.m_value, b.m_value);
}

} // namespace Vtl15
