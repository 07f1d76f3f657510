#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgrCurveSetCBEMA;

// Codec of "CurveSetCBEMA": the upper and the lower CBEMA curve, as two "CurveCBEMA" children.
class Vtl15CsxmgrCurveSetCBEMA final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgrCurveSetCBEMA(Vtl15CmgrCurveSetCBEMA* set, QDomElement* parent);

    QString tagName() const override;
    // Replaces both curves; anything but exactly two readable "CurveCBEMA" children leaves the
    // set unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveSetCBEMA* m_set = nullptr;
};

} // namespace Vtl15
