#pragma once

#include "Vtl15CmsR26VoltageThreshold.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the event thresholds of one voltage wire in the R26 settings file: element
// "VoltageThreshold" with the float attributes "Fall", "Supertension", "PowerFailure" (an absent or
// unreadable one reads as 0).
class Vtl15CsxR26msVoltageThreshold final : public Vtl15IsxR26Serializer
{
public:
    // threshold must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msVoltageThreshold(Vtl15CmsR26VoltageThreshold* threshold,
                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msVoltageThreshold() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26VoltageThreshold* m_record = nullptr;
};

} // namespace Vtl15
