/*
 * Ties the shared curve-set templates to the CBEMA curve codec, adding only the element's own tag,
 * the child tag and the set.
 */
#include "Vtl15CsxmgrCurveSetCBEMA.h"

#include "CurveElements.h"
#include "CurveSetElements.h"
#include "Vtl15CsxmgrCurveCBEMA.h"

#include "Vtl15CmgrCurveSetCBEMA.h"

namespace Vtl15 {

Vtl15CsxmgrCurveSetCBEMA::Vtl15CsxmgrCurveSetCBEMA(Vtl15CmgrCurveSetCBEMA* set, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_set(set)
{
}

QString Vtl15CsxmgrCurveSetCBEMA::tagName() const
{
    return QStringLiteral("CurveSetCBEMA");
}

void Vtl15CsxmgrCurveSetCBEMA::writeElement(QDomElement& element)
{
    // The set is dereferenced here, so a serializer built with a null set can give its tag name
    // but cannot write.
    writeCurveSet<Vtl15CsxmgrCurveCBEMA>(element, *m_set);
}

Status Vtl15CsxmgrCurveSetCBEMA::readElement(const QDomElement& element)
{
    return readCurveSet<Vtl15CsxmgrCurveCBEMA>(element, QLatin1String(kCurveTagCBEMA), m_set);
}

} // namespace Vtl15
