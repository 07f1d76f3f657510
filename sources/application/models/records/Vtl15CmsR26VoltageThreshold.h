/*
 * Stores three float limits for one wire, starting from the constants below and changed one by one
 * through setters that accept any value. The voltage record holds four of these and goes back to
 * the same start values by assigning a default-constructed one, so the constants decide both
 * cases.
 */
#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The event thresholds of one voltage wire of an R26 analyzer: swell, dip and interruption.
class Vtl15CmsR26VoltageThreshold : public Vtl15Ims
{
public:
    static constexpr float kDefaultSupertension = 10.0f;
    static constexpr float kDefaultFall = -90.0f;
    static constexpr float kDefaultPowerFailure = -90.0f;

    Vtl15CmsR26VoltageThreshold() = default;
    Vtl15CmsR26VoltageThreshold(const Vtl15CmsR26VoltageThreshold&) = default;
    Vtl15CmsR26VoltageThreshold& operator=(const Vtl15CmsR26VoltageThreshold&) = default;
    ~Vtl15CmsR26VoltageThreshold() override;

    float supertension() const { return m_supertension; }
    void setSupertension(float threshold) { m_supertension = threshold; }
    float fall() const { return m_fall; }
    void setFall(float threshold) { m_fall = threshold; }
    float powerFailure() const { return m_powerFailure; }
    void setPowerFailure(float threshold) { m_powerFailure = threshold; }

    friend bool operator==(const Vtl15CmsR26VoltageThreshold& a,
                           const Vtl15CmsR26VoltageThreshold& b)
    {
        // Exact comparison: a limit of 10.0 equals a new record's default, 10.01 does not, and NaN
        // equals nothing.
        return a.m_supertension == b.m_supertension && a.m_fall == b.m_fall
            && a.m_powerFailure == b.m_powerFailure;
    }
    friend bool operator!=(const Vtl15CmsR26VoltageThreshold& a,
                           const Vtl15CmsR26VoltageThreshold& b)
    {
        return !(a == b);
    }

private:
    // The initialisers give the defaulted constructor its values: 10.0, -90.0 and -90.0.
    float m_supertension = kDefaultSupertension;
    float m_fall = kDefaultFall;
    float m_powerFailure = kDefaultPowerFailure;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26VoltageThreshold)
