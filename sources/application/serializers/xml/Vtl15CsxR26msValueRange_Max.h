#pragma once

#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the upper limit of a limit pair in the R26 settings file: element "ValueRange_Max"
// with the float attributes "Maximum" (an absent or unreadable one reads as 0). The minimum is
// neither written nor read.
class Vtl15CsxR26msValueRange_Max final : public Vtl15IsxR26Serializer
{
public:
    // range must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msValueRange_Max(Vtl15CmsR26ValueRange* range,
                                         QDomElement* parent = nullptr);
    ~Vtl15CsxR26msValueRange_Max() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26ValueRange* m_record = nullptr;
};

} // namespace Vtl15
