#include "Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_EventAndThresholdLogging.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MinMax_EventAndThresholdLoggingEntire");
constexpr bool kMinimumFromMaximum = false;

} // namespace

Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire::
    Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire(Vtl15CmsR26MinMax* minMax,
                                                       QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_minMax(minMax)
{
}

Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire::
    ~Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire() = default;

QString Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire::writeElement(QDomElement& element)
{
    if (missingRecord(m_minMax))
        return;
    writeMinMax<Vtl15CsxR26msGroup_EventAndThresholdLogging, Vtl15CsxR26msValueRange>(element,
                                                                                      *m_minMax);
}

Status Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire::readElement(const QDomElement& element)
{
    if (missingRecord(m_minMax))
        return Status_ArgumentInvalid;
    return readMinMax<Vtl15CsxR26msGroup_EventAndThresholdLogging, Vtl15CsxR26msValueRange>(
        element, kMinimumFromMaximum, m_minMax);
}

} // namespace Vtl15
