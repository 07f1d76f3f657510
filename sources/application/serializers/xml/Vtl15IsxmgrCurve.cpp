#include "Vtl15IsxmgrCurve.h"

#include "CurveElements.h"
#include "Vtl15CsxmgrCurvePoint.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15ImgrCurve.h"

namespace Vtl15 {
namespace {

const QString kLastYMin = QStringLiteral("lastymin");
const QString kLastYMax = QStringLiteral("lastymax");

} // namespace

Vtl15IsxmgrCurve::Vtl15IsxmgrCurve(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

void Vtl15IsxmgrCurve::writeBandAndPoints(QDomElement& element, const Vtl15ImgrCurve& curve)
{
    setTextAttribute(element, kLastYMin, doubleToText(curve.lastYMin()));
    setTextAttribute(element, kLastYMax, doubleToText(curve.lastYMax()));
    for (int i = 0; i < curve.pointCount(); ++i) {
        Vtl15CmgrCurvePoint point = curve.pointAt(i);
        Vtl15CsxmgrCurvePoint(&point, &element).serialize();
    }
}

Status Vtl15IsxmgrCurve::readBandAndPoints(const QDomElement& element, Vtl15ImgrCurve* curve)
{
    double lastYMin = 0.0;
    double lastYMax = 0.0;
    Status status = finiteDoubleAttribute(element, kLastYMin, &lastYMin);
    if (status == Status_Ok)
        status = finiteDoubleAttribute(element, kLastYMax, &lastYMax);
    if (status != Status_Ok)
        return status;
    curve->setLastYMin(lastYMin);
    curve->setLastYMax(lastYMax);
    for (const QDomElement& child : descendantsNamed(element, QLatin1String(kCurveTagPoint))) {
        Vtl15CmgrCurvePoint point;
        status = Vtl15CsxmgrCurvePoint(&point, nullptr).readElement(child);
        if (status != Status_Ok)
            return status;
        curve->appendPoint(point);
    }
    return Status_Ok;
}

} // namespace Vtl15
