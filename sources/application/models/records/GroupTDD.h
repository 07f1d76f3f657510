#pragma once

#include "Vtl15CmsR35GroupMax.h"

namespace Vtl {

// The TDD (total demand distortion) group: a maximum and the TDD parameter. It exists in the
// settings model and the recording-configuration frames only; the older telegram layouts do not
// carry it.
class GroupTDD : public Vtl15::Vtl15CmsR35GroupMax
{
public:
    GroupTDD();
    GroupTDD(const GroupTDD&) = default;
    GroupTDD& operator=(const GroupTDD&) = default;
    ~GroupTDD() override;

    std::unique_ptr<Vtl15::Vtl15CmsR35GroupBase> clone() const override;

    // 0 until read from an analyzer or set by the settings adapter.
    float tddParameter() const { return m_tddParameter; }
    void setTddParameter(float value) { m_tddParameter = value; }

    // The maximum group's equality, then the TDD parameter by plain float equality.
    friend bool operator==(const GroupTDD& a, const GroupTDD& b);
    friend bool operator!=(const GroupTDD& a, const GroupTDD& b) { return !(a == b); }

private:
    float m_tddParameter = 0.0f;
};

} // namespace Vtl
