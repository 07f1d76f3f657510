#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of an R26 event group with a threshold kind: element "Group_EventAndThresholdLogging"
// with "ValueType", "LoggingEnabled" and one "Averages" child. Group fields it does not name are
// neither written nor changed.
class Vtl15CsxR26msGroup_EventAndThresholdLogging final : public Vtl15IsxR26Serializer
{
public:
    // group must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msGroup_EventAndThresholdLogging(Vtl15CmsR26Group* group,
                                                         QDomElement* parent = nullptr);
    ~Vtl15CsxR26msGroup_EventAndThresholdLogging() override;

    QString tagName() const override;
    // Anything but exactly one "Averages" element refuses the element, the group unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Group* m_group = nullptr;
};

} // namespace Vtl15
