/*
 * Ties the shared curve-set templates to the ANSI curve codec. The templates handle the child
 * elements, and this class supplies the codec, the child tag and the set to work on.
 */
#include "Vtl15CsxmgrCurveSetANSI.h"

#include "CurveElements.h"
#include "CurveSetElements.h"
#include "Vtl15CsxmgrCurveANSI.h"

#include "Vtl15CmgrCurveSetANSI.h"

namespace Vtl15 {

Vtl15CsxmgrCurveSetANSI::Vtl15CsxmgrCurveSetANSI(Vtl15CmgrCurveSetANSI* set, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_set(set)
{
}

QString Vtl15CsxmgrCurveSetANSI::tagName() const
{
    return QStringLiteral("CurveSetANSI");
}

void Vtl15CsxmgrCurveSetANSI::writeElement(QDomElement& element)
{
    writeCurveSet<Vtl15CsxmgrCurveANSI>(element, *m_set);
}

Status Vtl15CsxmgrCurveSetANSI::readElement(const QDomElement& element)
{
    // The tag has to be the one the curve codec writes, or saved curves are not found again.
    return readCurveSet<Vtl15CsxmgrCurveANSI>(element, QLatin1String(kCurveTagANSI), m_set);
}

} // namespace Vtl15
