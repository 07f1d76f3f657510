#pragma once

#include "Vtl15CmsR26Voltage.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the R26 voltage settings: element "Voltage" with a "Group_VoltageCurrent" child
// and four "VoltageThreshold" children, wires L1, L2, L3, N in this order.
class Vtl15CsxR26msVoltage final : public Vtl15IsxR26Serializer
{
public:
    // voltage must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msVoltage(Vtl15CmsR26Voltage* voltage, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msVoltage() override;

    QString tagName() const override;
    // The group is read into a new group record (its harmonics base comes back as RMS). Anything
    // but exactly one group and four thresholds refuses the element, the record unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Voltage* m_voltage = nullptr;
};

} // namespace Vtl15
