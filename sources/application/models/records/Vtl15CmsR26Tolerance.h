/*
 * Holds three independent floats as a value that can be copied, compared and carried in a
 * QVariant. The setters store what they are given, so a caller that needs a range or a sign must
 * check it before the call. A default-constructed record is 0.0 in all three fields.
 */
#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// One tolerance of the EN 50160 evaluation made by an R26 analyzer: a time criterion and the
// upper and lower deviation limits.
class Vtl15CmsR26Tolerance : public Vtl15Ims
{
public:
    Vtl15CmsR26Tolerance() = default;
    Vtl15CmsR26Tolerance(float time, float positive, float negative);
    Vtl15CmsR26Tolerance(const Vtl15CmsR26Tolerance&) = default;
    Vtl15CmsR26Tolerance& operator=(const Vtl15CmsR26Tolerance&) = default;
    ~Vtl15CmsR26Tolerance() override;

    float time() const { return m_time; }
    void setTime(float time) { m_time = time; }
    float positive() const { return m_positive; }
    void setPositive(float positive) { m_positive = positive; }
    float negative() const { return m_negative; }
    void setNegative(float negative) { m_negative = negative; }

    friend bool operator==(const Vtl15CmsR26Tolerance& a, const Vtl15CmsR26Tolerance& b)
    {
        // Exact float comparison without a margin: a NaN in any field makes a record unequal even
        // to its own copy.
        return a.m_time == b.m_time && a.m_positive == b.m_positive && a.m_negative == b.m_negative;
    }
    friend bool operator!=(const Vtl15CmsR26Tolerance& a, const Vtl15CmsR26Tolerance& b)
    {
        return !(a == b);
    }

private:
    float m_time = 0.0f;
    float m_positive = 0.0f;
    float m_negative = 0.0f;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Tolerance)
