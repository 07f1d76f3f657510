#pragma once

#include "Vtl15CmsR26Current.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the R26 current settings: element "Current" with a "Group_VoltageCurrent" child
// and four "ValueRange" children, wires L1, L2, L3, N in this order.
class Vtl15CsxR26msCurrent final : public Vtl15IsxR26Serializer
{
public:
    // current must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msCurrent(Vtl15CmsR26Current* current, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msCurrent() override;

    QString tagName() const override;
    // The group is read over a copy of the present group (its harmonics base stays). Anything
    // but exactly one group and four ranges refuses the element, the record unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Current* m_current = nullptr;
};

} // namespace Vtl15
