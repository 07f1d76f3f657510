#pragma once

#include "Vtl15CmsR26MinMax.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of an R26 event quantity with a threshold kind and both limits:
// element "MinMax_EventAndThresholdLoggingEntire" with a "Group_EventAndThresholdLogging" and a
// "ValueRange" child.
class Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire final : public Vtl15IsxR26Serializer
{
public:
    // minMax must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire(Vtl15CmsR26MinMax* minMax,
                                                                QDomElement* parent = nullptr);
    ~Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire() override;

    QString tagName() const override;
    // Reads the group into a new group record and the range into a new range record, so fields
    // the children do not carry come back with their defaults. Anything but exactly one of each
    // child refuses the element, the record unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26MinMax* m_minMax = nullptr;
};

} // namespace Vtl15
