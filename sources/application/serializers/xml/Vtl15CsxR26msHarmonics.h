#pragma once

#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the R26 voltage or current harmonics: element "Harmonics" with a "Vector" of the
// 49 thresholds first, then a "Group_EventHarmonicsBaseTreshold" child.
class Vtl15CsxR26msHarmonics final : public Vtl15IsxR26Serializer
{
public:
    // harmonics must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msHarmonics(Vtl15CmsR26Harmonics* harmonics, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msHarmonics() override;

    QString tagName() const override;
    // The group is read into a new group record. Anything but exactly one vector of 49 items and
    // one group refuses the element, the record unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Harmonics* m_harmonics = nullptr;
};

} // namespace Vtl15
