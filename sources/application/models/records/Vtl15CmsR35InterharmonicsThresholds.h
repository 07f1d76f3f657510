#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QVector>

class QDebug;

namespace Vtl15 {

// The event thresholds of the interharmonics group. A new record holds 51 values of 0; readers
// may store a list of another length.
class Vtl15CmsR35InterharmonicsThresholds : public Vtl15ImsR35
{
public:
    static constexpr int kDefaultCount = 51;

    Vtl15CmsR35InterharmonicsThresholds();
    explicit Vtl15CmsR35InterharmonicsThresholds(const QVector<float>& values);
    Vtl15CmsR35InterharmonicsThresholds(const Vtl15CmsR35InterharmonicsThresholds&) = default;
    Vtl15CmsR35InterharmonicsThresholds&
    operator=(const Vtl15CmsR35InterharmonicsThresholds&) = default;
    ~Vtl15CmsR35InterharmonicsThresholds() override;

    const QVector<float>& values() const { return m_values; }
    void setValues(const QVector<float>& values) { m_values = values; }

    // The same number of values and each pair equal; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35InterharmonicsThresholds& a,
                           const Vtl15CmsR35InterharmonicsThresholds& b);
    friend bool operator!=(const Vtl15CmsR35InterharmonicsThresholds& a,
                           const Vtl15CmsR35InterharmonicsThresholds& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

// The values separated by blanks.
QDebug operator<<(QDebug debug, const Vtl15CmsR35InterharmonicsThresholds& thresholds);

} // namespace Vtl15
