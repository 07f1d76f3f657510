#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgrCurveLimits;

// Codec of "CurveLimits": the ANSI and the CBEMA curve set of the voltage-tolerance diagrams, as
// in the program configuration's "Curves" group and the built-in default curves file.
class Vtl15CsxmgrCurveLimits final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgrCurveLimits(Vtl15CmgrCurveLimits* limits, QDomElement* parent);

    QString tagName() const override;
    // Replaces both sets, or neither: a missing or repeated "CurveSetANSI" or "CurveSetCBEMA"
    // ("invalid nodes count in curve limits", Status_ReadError) or a set that refuses its
    // element leaves the limits unchanged. The selections are not touched.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurveLimits* m_limits = nullptr;
};

} // namespace Vtl15
