#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15ElementwiseEquality.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// The event settings of a harmonics quantity of an R26 analyzer: its group and one threshold per
// harmonic order 2 to 50 (49 values, 0.0 when new).
class Vtl15CmsR26Harmonics
{
public:
    static constexpr int kThresholdCount = 49;

    Vtl15CmsR26Harmonics();
    Vtl15CmsR26Harmonics(const Vtl15CmsR26Harmonics&) = default;
    Vtl15CmsR26Harmonics& operator=(const Vtl15CmsR26Harmonics&) = default;
    virtual ~Vtl15CmsR26Harmonics();

    Vtl15CmsR26Group group() const { return m_group; }
    void setGroup(const Vtl15CmsR26Group& group) { m_group = group; }
    // Index 0 is the order 2.
    QVector<float> thresholds() const { return m_thresholds; }
    // Replaces the list when it has exactly 49 values and answers true; otherwise the warning
    // "Invalid argument:" with the length, no change and false.
    bool setThresholds(const QVector<float>& thresholds);

    // A NaN threshold makes two records unequal.
    friend bool operator==(const Vtl15CmsR26Harmonics& a, const Vtl15CmsR26Harmonics& b)
    {
        return a.m_group == b.m_group && elementwiseEqual(a.m_thresholds, b.m_thresholds);
    }
    friend bool operator!=(const Vtl15CmsR26Harmonics& a, const Vtl15CmsR26Harmonics& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Group m_group;
    QVector<float> m_thresholds;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Harmonics)
