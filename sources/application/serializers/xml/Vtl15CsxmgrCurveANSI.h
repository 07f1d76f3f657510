#pragma once

#include "Vtl15IsxmgrCurve.h"

namespace Vtl15 {

class Vtl15CmgrCurveANSI;

// Codec of "CurveANSI": one ANSI tolerance curve with its band, its points and the
// "CurveLine" kinds joining them.
class Vtl15CsxmgrCurveANSI final : public Vtl15IsxmgrCurve
{
public:
    Vtl15CsxmgrCurveANSI(Vtl15CmgrCurveANSI* curve, QDomElement* parent);

    QString tagName() const override;
    // Replaces the bound curve as a whole with the element's; on a refused part it is unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveANSI* m_curve = nullptr;
};

} // namespace Vtl15
