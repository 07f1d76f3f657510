#pragma once

#include "Vtl15CmsR35GroupMax.h"

namespace Vtl {

// The waveshape group: a maximum and a time value (the telegrams carry its low 16 bits).
class GroupMaxTime : public Vtl15::Vtl15CmsR35GroupMax
{
public:
    GroupMaxTime();
    GroupMaxTime(const GroupMaxTime&) = default;
    GroupMaxTime& operator=(const GroupMaxTime&) = default;
    ~GroupMaxTime() override;

    std::unique_ptr<Vtl15::Vtl15CmsR35GroupBase> clone() const override;

    // 0 until read from an analyzer or set by the settings adapter.
    qint32 time() const { return m_time; }
    void setTime(qint32 time) { m_time = time; }

    // The maximum group's equality and equal time values.
    friend bool operator==(const GroupMaxTime& a, const GroupMaxTime& b);
    friend bool operator!=(const GroupMaxTime& a, const GroupMaxTime& b) { return !(a == b); }

private:
    qint32 m_time = 0;
};

} // namespace Vtl
