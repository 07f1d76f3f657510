#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgrCurvePoint;

// Codec of "CurvePoint": one point of a tolerance curve, "x" and "y" as float texts.
class Vtl15CsxmgrCurvePoint final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgrCurvePoint(Vtl15CmgrCurvePoint* point, QDomElement* parent);

    QString tagName() const override;
    // A coordinate that is not a finite number reads as 0; Status_Ok.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgrCurvePoint* m_point = nullptr;
};

} // namespace Vtl15
