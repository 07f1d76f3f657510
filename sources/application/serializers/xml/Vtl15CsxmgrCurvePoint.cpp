/*
 * Stores the two coordinates of a point as attributes and rebuilds the point from them. Reading
 * constructs a new point and assigns it over the old one, so no earlier coordinate survives, and
 * no text makes it return an error.
 */
#include "Vtl15CsxmgrCurvePoint.h"

#include "CurveElements.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgrCurvePoint.h"

namespace Vtl15 {
namespace {

// Writing and reading share these names; with a changed name the coordinate is no longer found in
// files already saved.
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

} // namespace

Vtl15CsxmgrCurvePoint::Vtl15CsxmgrCurvePoint(Vtl15CmgrCurvePoint* point, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_point(point)
{
}

QString Vtl15CsxmgrCurvePoint::tagName() const
{
    return QLatin1String(kCurveTagPoint);
}

void Vtl15CsxmgrCurvePoint::writeElement(QDomElement& element)
{
    setTextAttribute(element, kX, floatToText(m_point->x()));
    setTextAttribute(element, kY, floatToText(m_point->y()));
}

Status Vtl15CsxmgrCurvePoint::readElement(const QDomElement& element)
{
    *m_point =
        Vtl15CmgrCurvePoint(finiteFloatAttribute(element, kX), finiteFloatAttribute(element, kY));
    return Status_Ok;
}

} // namespace Vtl15
