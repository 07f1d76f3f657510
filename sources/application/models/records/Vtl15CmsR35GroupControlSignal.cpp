#include "Vtl15CmsR35GroupControlSignal.h"

#include "Vtl15CegcR35Float.h"

namespace Vtl15 {

Vtl15CmsR35GroupControlSignal::Vtl15CmsR35GroupControlSignal()
    : Vtl15CmsR35GroupBase(Vtl15CmsR35Consts::GroupType_ControlSignal)
{
}

Vtl15CmsR35GroupControlSignal::~Vtl15CmsR35GroupControlSignal() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupControlSignal::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupControlSignal>(*this);
}

bool operator==(const Vtl15CmsR35GroupControlSignal& a, const Vtl15CmsR35GroupControlSignal& b)
{
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && Vtl15CegcR35Float::isEqual(a.m_frequency, b.m_frequency)
        && Vtl15CegcR35Float::isEqual(a.m_threshold, b.m_threshold)
        && a.m_registrationTime == b.m_registrationTime;
}

} // namespace Vtl15
