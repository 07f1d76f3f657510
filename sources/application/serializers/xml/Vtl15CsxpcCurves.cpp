#include "Vtl15CsxpcCurves.h"

#include "Vtl15CsxmgrCurveLimits.h"
#include "Vtl15XmlElements.h"
#include "XmlLogging.h"

#include "Vtl15CpcCurves.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CsxpcCurves::Vtl15CsxpcCurves(Vtl15CpcCurves* curves, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_curves(curves)
{
}

QString Vtl15CsxpcCurves::tagName() const
{
    return QStringLiteral("Curves");
}

void Vtl15CsxpcCurves::writeElement(QDomElement& element)
{
    Vtl15CsxmgrCurveLimits(&m_curves->curveLimits(), &element).serialize();
}

Status Vtl15CsxpcCurves::readElement(const QDomElement& element)
{
    Vtl15CmgrCurveLimits limits;
    Vtl15CsxmgrCurveLimits codec(&limits, nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, codec.tagName());
    // Like every other child, the limits are read only when there is exactly one of them;
    // otherwise the user's curves stay as they are.
    if (matches.size() != 1) {
        qCDebug(lcSerializersXml) << "invalid nodes count in curves" << matches.size();
        return Status_Ok;
    }
    const Status status = codec.readElement(matches.first());
    if (status != Status_Ok)
        return status;
    m_curves->curveLimits() = limits;
    return Status_Ok;
}

} // namespace Vtl15
