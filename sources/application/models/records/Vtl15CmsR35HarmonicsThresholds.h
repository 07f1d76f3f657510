#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QVector>

class QDebug;

namespace Vtl15 {

// The event thresholds of the harmonics group, one per harmonic order from the 2nd on. A new
// record holds 49 values of 0; readers may store a list of another length.
class Vtl15CmsR35HarmonicsThresholds : public Vtl15ImsR35
{
public:
    static constexpr int kDefaultCount = 49;

    Vtl15CmsR35HarmonicsThresholds();
    explicit Vtl15CmsR35HarmonicsThresholds(const QVector<float>& values);
    Vtl15CmsR35HarmonicsThresholds(const Vtl15CmsR35HarmonicsThresholds&) = default;
    Vtl15CmsR35HarmonicsThresholds& operator=(const Vtl15CmsR35HarmonicsThresholds&) = default;
    ~Vtl15CmsR35HarmonicsThresholds() override;

    const QVector<float>& values() const { return m_values; }
    void setValues(const QVector<float>& values) { m_values = values; }

    // The same number of values and each pair equal; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35HarmonicsThresholds& a,
                           const Vtl15CmsR35HarmonicsThresholds& b);
    friend bool operator!=(const Vtl15CmsR35HarmonicsThresholds& a,
                           const Vtl15CmsR35HarmonicsThresholds& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

// The values separated by blanks.
QDebug operator<<(QDebug debug, const Vtl15CmsR35HarmonicsThresholds& thresholds);

} // namespace Vtl15
