#pragma once

#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The limits of the EN 50160 evaluation that an R26 analyzer makes itself: eight tolerances,
// the harmonic limits of the orders 2 to 50, and the voltage event tolerances. A new record holds
// zeros; setDefaults() gives the limits of the norm.
class Vtl15CmsR26En50160 : public Vtl15Ims
{
public:
    static constexpr int kToleranceCount = 8;
    static constexpr int kHarmonicsLimitCount = 49;

    Vtl15CmsR26En50160();
    Vtl15CmsR26En50160(const Vtl15CmsR26En50160&) = default;
    Vtl15CmsR26En50160& operator=(const Vtl15CmsR26En50160&) = default;
    ~Vtl15CmsR26En50160() override;

    // The norm's limits; the seventh tolerance (index 6) is kept.
    void setDefaults();

    // Index 0 to 7. Another index logs "bad argument, index:" and gives a new tolerance.
    Vtl15CmsR26Tolerance tolerance(int index) const;
    // Another index than 0 to 7 logs "bad argument, index:" and changes nothing.
    void setTolerance(int index, const Vtl15CmsR26Tolerance& tolerance);
    QVector<Vtl15CmsR26Tolerance> tolerances() const { return m_tolerances; }

    // Index 0 is the order 2.
    QVector<float> harmonicsLimits() const { return m_harmonicsLimits; }
    // Replaces the limits when the list has exactly 49 values and answers true; otherwise the
    // warning "bad argument, vector.size !=" 49, no change and false.
    bool setHarmonicsLimits(const QVector<float>& limits);

    float harmonicsTimeLimit() const { return m_harmonicsTimeLimit; }
    void setHarmonicsTimeLimit(float limit) { m_harmonicsTimeLimit = limit; }
    float supertensionTolerance() const { return m_supertensionTolerance; }
    void setSupertensionTolerance(float tolerance) { m_supertensionTolerance = tolerance; }
    float fallTolerance() const { return m_fallTolerance; }
    void setFallTolerance(float tolerance) { m_fallTolerance = tolerance; }
    float powerFailureTolerance() const { return m_powerFailureTolerance; }
    void setPowerFailureTolerance(float tolerance) { m_powerFailureTolerance = tolerance; }
    quint16 longShortPowerFailureThreshold() const { return m_longShortPowerFailureThreshold; }
    void setLongShortPowerFailureThreshold(quint16 seconds)
    {
        m_longShortPowerFailureThreshold = seconds;
    }
    bool supertensionOscillogramEnabled() const { return m_supertensionOscillogramEnabled; }
    void setSupertensionOscillogramEnabled(bool enabled)
    {
        m_supertensionOscillogramEnabled = enabled;
    }
    bool fallOscillogramEnabled() const { return m_fallOscillogramEnabled; }
    void setFallOscillogramEnabled(bool enabled) { m_fallOscillogramEnabled = enabled; }
    bool powerFailureOscillogramEnabled() const { return m_powerFailureOscillogramEnabled; }
    void setPowerFailureOscillogramEnabled(bool enabled)
    {
        m_powerFailureOscillogramEnabled = enabled;
    }

    friend bool operator==(const Vtl15CmsR26En50160& a, const Vtl15CmsR26En50160& b);
    friend bool operator!=(const Vtl15CmsR26En50160& a, const Vtl15CmsR26En50160& b)
    {
        return !(a == b);
    }

private:
    QVector<Vtl15CmsR26Tolerance> m_tolerances;
    QVector<float> m_harmonicsLimits;
    float m_harmonicsTimeLimit = 0.0f;
    float m_supertensionTolerance = 0.0f;
    float m_fallTolerance = 0.0f;
    float m_powerFailureTolerance = 0.0f;
    quint16 m_longShortPowerFailureThreshold = 0;
    bool m_supertensionOscillogramEnabled = false;
    bool m_fallOscillogramEnabled = false;
    bool m_powerFailureOscillogramEnabled = false;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26En50160)
