/*
 * Moves a tolerance curve's band limits and points between the curve and its element, for the
 * derived codecs to share. Both helpers are static and touch only the curve they are given, so
 * binding and replacing a curve is left to the derived codec.
 */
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
        // A local copy, because the point codec is given a pointer it may write through while
        // curve is const.
        Vtl15CmgrCurvePoint point = curve.pointAt(i);
        Vtl15CsxmgrCurvePoint(&point, &element).serialize();
    }
}

Status Vtl15IsxmgrCurve::readBandAndPoints(const QDomElement& element, Vtl15ImgrCurve* curve)
{
    curve->setLastYMin(finiteDoubleAttribute(element, kLastYMin));
    curve->setLastYMax(finiteDoubleAttribute(element, kLastYMax));
    for (const QDomElement& child : descendantsNamed(element, QLatin1String(kCurveTagPoint))) {
        Vtl15CmgrCurvePoint point;
        Vtl15CsxmgrCurvePoint(&point, nullptr).readElement(child);
        // Points are added without clearing the curve first, so the caller has to pass a new one;
        // points already there would be kept alongside those read.
        curve->appendPoint(point);
    }
    return Status_Ok;
}

} // namespace Vtl15
