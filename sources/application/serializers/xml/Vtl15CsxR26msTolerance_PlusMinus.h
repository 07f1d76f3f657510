#pragma once

#include "Vtl15CmsR26Tolerance.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the two limits of an EN 50160 tolerance in the R26 settings file: element
// "Tolerance_PlusMinus" with the float attributes "Positive", "Negative" (an absent or unreadable
// one reads as 0). The time is neither written nor read.
class Vtl15CsxR26msTolerance_PlusMinus final : public Vtl15IsxR26Serializer
{
public:
    // tolerance must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msTolerance_PlusMinus(Vtl15CmsR26Tolerance* tolerance,
                                              QDomElement* parent = nullptr);
    ~Vtl15CsxR26msTolerance_PlusMinus() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Tolerance* m_record = nullptr;
};

} // namespace Vtl15
