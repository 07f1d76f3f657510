#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The live phasor of an analyzer: per wire L1, L2, L3 (k = 0, 1, 2) five values at k * 5 + j:
// voltage magnitude, voltage angle, current magnitude, current angle, angle between voltage and
// current. Fifteen values, not-a-number until delivered; shared by both protocol families.
class Vtl15CmmR26Phasor
{
public:
    static constexpr int kValueCount = 15;

    Vtl15CmmR26Phasor();
    Vtl15CmmR26Phasor(const Vtl15CmmR26Phasor&) = default;
    Vtl15CmmR26Phasor& operator=(const Vtl15CmmR26Phasor&) = default;
    virtual ~Vtl15CmmR26Phasor();

    const QVector<float>& values() const { return m_values; }
    // Only fifteen values are taken; another count logs "Invalid argument" and changes nothing.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26Phasor& a, const Vtl15CmmR26Phasor& b);
    friend bool operator!=(const Vtl15CmmR26Phasor& a, const Vtl15CmmR26Phasor& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
