#pragma once

#include "Vtl15CmsR26En50160.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the EN 50160 limits an R26 analyzer evaluates: element "En50160" with eight
// attributes, seven tolerance children ("Tolerance_Entire", "Tolerance_PlusMinus",
// "Tolerance_LimitPlus") and a "Vector" of the 49 harmonics limits. Tolerance 6 has no element.
class Vtl15CsxR26msEn50160 final : public Vtl15IsxR26Serializer
{
public:
    // en50160 must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msEn50160(Vtl15CmsR26En50160* en50160, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msEn50160() override;

    QString tagName() const override;
    // A wrong count of any tolerance kind or of vectors, or a vector without 49 items, refuses
    // the element, the record unchanged. A "LongShortPowerFailureThreshold" above 16 bits keeps
    // its low 16 bits.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26En50160* m_en50160 = nullptr;
};

} // namespace Vtl15
