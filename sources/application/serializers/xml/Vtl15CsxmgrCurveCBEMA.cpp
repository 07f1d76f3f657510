#include "Vtl15CsxmgrCurveCBEMA.h"

#include "CurveElements.h"

#include "Vtl15CmgrCurveCBEMA.h"

namespace Vtl15 {

Vtl15CsxmgrCurveCBEMA::Vtl15CsxmgrCurveCBEMA(Vtl15CmgrCurveCBEMA* curve, QDomElement* parent)
    : Vtl15IsxmgrCurve(parent)
    , m_curve(curve)
{
}

QString Vtl15CsxmgrCurveCBEMA::tagName() const
{
    return QLatin1String(kCurveTagCBEMA);
}

void Vtl15CsxmgrCurveCBEMA::writeElement(QDomElement& element)
{
    writeBandAndPoints(element, *m_curve);
}

Status Vtl15CsxmgrCurveCBEMA::readElement(const QDomElement& element)
{
    Vtl15CmgrCurveCBEMA curve;
    const Status status = readBandAndPoints(element, &curve);
    if (status != Status_Ok)
        return status;
    *m_curve = curve;
    return Status_Ok;
}

} // namespace Vtl15
