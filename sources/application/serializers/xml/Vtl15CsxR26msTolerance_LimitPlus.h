#pragma once

#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the time and upper limit of an EN 50160 tolerance in the R26 settings file: element
// "Tolerance_LimitPlus" with the float attributes "Time", "Positive" (an absent or unreadable one
// reads as 0). The negative limit is neither written nor read.
class Vtl15CsxR26msTolerance_LimitPlus final : public Vtl15IsxR26Serializer
{
public:
    // tolerance must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msTolerance_LimitPlus(Vtl15CmsR26Tolerance* tolerance,
                                              QDomElement* parent = nullptr);
    ~Vtl15CsxR26msTolerance_LimitPlus() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Tolerance* m_record = nullptr;
};

} // namespace Vtl15
