#include "Vtl15CsxmgrCurveANSI.h"

#include "CurveElements.h"
#include "Vtl15CsxmgrCurveLine.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgrCurveANSI.h"

namespace Vtl15 {

Vtl15CsxmgrCurveANSI::Vtl15CsxmgrCurveANSI(Vtl15CmgrCurveANSI* curve, QDomElement* parent)
    : Vtl15IsxmgrCurve(parent)
    , m_curve(curve)
{
}

QString Vtl15CsxmgrCurveANSI::tagName() const
{
    return QLatin1String(kCurveTagANSI);
}

void Vtl15CsxmgrCurveANSI::writeElement(QDomElement& element)
{
    writeBandAndPoints(element, *m_curve);
    for (int i = 0; i < m_curve->lineCount(); ++i) {
        Vtl15CmgrCurveLine line = m_curve->lineAt(i);
        Vtl15CsxmgrCurveLine(&line, &element).serialize();
    }
}

Status Vtl15CsxmgrCurveANSI::readElement(const QDomElement& element)
{
    Vtl15CmgrCurveANSI curve;
    Status status = readBandAndPoints(element, &curve);
    if (status != Status_Ok)
        return status;
    for (const QDomElement& child : descendantsNamed(element, QLatin1String(kCurveTagLine))) {
        Vtl15CmgrCurveLine line;
        status = Vtl15CsxmgrCurveLine(&line, nullptr).readElement(child);
        if (status != Status_Ok)
            return status;
        curve.appendLine(line);
    }
    *m_curve = curve;
    return Status_Ok;
}

} // namespace Vtl15
