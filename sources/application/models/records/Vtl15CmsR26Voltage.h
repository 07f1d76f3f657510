#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15ElementwiseEquality.h"
#include "Vtl15Ims.h"
#include "Vtl15Wire.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// The voltage RMS group of an R26 measurement point with the event thresholds of the wires
// L1, L2, L3 and N. A new record has relative limits.
class Vtl15CmsR26Voltage : public Vtl15Ims
{
public:
    static constexpr int kWireCount = 4;

    Vtl15CmsR26Voltage();
    Vtl15CmsR26Voltage(const Vtl15CmsR26Voltage&) = default;
    Vtl15CmsR26Voltage& operator=(const Vtl15CmsR26Voltage&) = default;
    ~Vtl15CmsR26Voltage() override;

    Vtl15CmsR26Group group() const { return m_group; }
    void setGroup(const Vtl15CmsR26Group& group) { m_group = group; }

    // A wire other than L1, L2, L3, N logs "bad argument, eWire:" and gives a new threshold.
    Vtl15CmsR26VoltageThreshold threshold(Wire wire) const;
    // A wire other than L1, L2, L3, N logs "bad argument, eWire:" and changes nothing.
    void setThreshold(Wire wire, const Vtl15CmsR26VoltageThreshold& threshold);
    // New thresholds for the four wires; the group is kept.
    void setDefaults();

    friend bool operator==(const Vtl15CmsR26Voltage& a, const Vtl15CmsR26Voltage& b)
    {
        return a.m_group == b.m_group && elementwiseEqual(a.m_thresholds, b.m_thresholds);
    }
    friend bool operator!=(const Vtl15CmsR26Voltage& a, const Vtl15CmsR26Voltage& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Group m_group;
    QVector<Vtl15CmsR26VoltageThreshold> m_thresholds;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Voltage)
