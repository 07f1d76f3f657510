#include "Vtl15CsxR26msMinMax_EventLoggingMax.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_EventLogging.h"
#include "Vtl15CsxR26msValueRange_Max.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MinMax_EventLoggingMax");
constexpr bool kMinimumFromMaximum = false;

} // namespace

Vtl15CsxR26msMinMax_EventLoggingMax::Vtl15CsxR26msMinMax_EventLoggingMax(Vtl15CmsR26MinMax* minMax,
                                                                         QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_minMax(minMax)
{
}

Vtl15CsxR26msMinMax_EventLoggingMax::~Vtl15CsxR26msMinMax_EventLoggingMax() = default;

QString Vtl15CsxR26msMinMax_EventLoggingMax::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMinMax_EventLoggingMax::writeElement(QDomElement& element)
{
    if (missingRecord(m_minMax))
        return;
    writeMinMax<Vtl15CsxR26msGroup_EventLogging, Vtl15CsxR26msValueRange_Max>(element, *m_minMax);
}

Status Vtl15CsxR26msMinMax_EventLoggingMax::readElement(const QDomElement& element)
{
    if (missingRecord(m_minMax))
        return Status_ArgumentInvalid;
    return readMinMax<Vtl15CsxR26msGroup_EventLogging, Vtl15CsxR26msValueRange_Max>(
        element, kMinimumFromMaximum, m_minMax);
}

} // namespace Vtl15
