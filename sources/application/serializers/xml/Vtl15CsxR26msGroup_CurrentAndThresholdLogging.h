#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of an R26 group logged by its current value: element "Group_CurrentAndThresholdLogging"
// with "LoggingEnabled" and one "Averages_Current" child. Group fields it does not name are neither
// written nor changed.
class Vtl15CsxR26msGroup_CurrentAndThresholdLogging final : public Vtl15IsxR26Serializer
{
public:
    // group must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msGroup_CurrentAndThresholdLogging(Vtl15CmsR26Group* group,
                                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msGroup_CurrentAndThresholdLogging() override;

    QString tagName() const override;
    // Anything but exactly one "Averages_Current" element refuses the element, the group unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Group* m_group = nullptr;
};

} // namespace Vtl15
