#pragma once

#include "Vtl15IsxmgrCurve.h"

namespace Vtl15 {

class Vtl15CmgrCurveCBEMA;

// Codec of "CurveCBEMA": one CBEMA tolerance curve with its band and its points.
class Vtl15CsxmgrCurveCBEMA final : public Vtl15IsxmgrCurve
{
public:
    Vtl15CsxmgrCurveCBEMA(Vtl15CmgrCurveCBEMA* curve, QDomElement* parent);

    QString tagName() const override;
    // Replaces the bound curve as a whole with the element's; on a refused part it is unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveCBEMA* m_curve = nullptr;
};

} // namespace Vtl15
