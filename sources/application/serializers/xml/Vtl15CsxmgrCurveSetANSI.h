#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgrCurveSetANSI;

// Codec of "CurveSetANSI": the upper and the lower ANSI curve, as two "CurveANSI" children.
class Vtl15CsxmgrCurveSetANSI final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgrCurveSetANSI(Vtl15CmgrCurveSetANSI* set, QDomElement* parent);

    QString tagName() const override;
    // Replaces both curves; anything but exactly two readable "CurveANSI" children leaves the
    // set unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveSetANSI* m_set = nullptr;
};

} // namespace Vtl15
