/*
 * Ties the templates writeMinMax and readMinMax to this tag, with Vtl15CsxR26msValueRange as the
 * range codec. The class itself only supplies the tag, tests the record and picks the template
 * arguments; walking the element is left to the templates.
 */
#include "Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_CurrentAndThresholdLogging.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("MinMax_CurrentAndThresholdLoggingEntire");
// Goes to readMinMax only; writeMinMax takes no such flag.
constexpr bool kMinimumFromMaximum = false;

} // namespace

Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire::
    Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire(Vtl15CmsR26MinMax* minMax,
                                                         QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_minMax(minMax)
{
}

Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire::
    ~Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire() = default;

QString Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire::writeElement(QDomElement& element)
{
    // With no record the element stays as it was passed in, and the void return tells the caller
    // nothing; readElement reports the same case as Status_ArgumentInvalid.
    if (missingRecord(m_minMax))
        return;
    writeMinMax<Vtl15CsxR26msGroup_CurrentAndThresholdLogging, Vtl15CsxR26msValueRange>(element,
                                                                                        *m_minMax);
}

Status Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire::readElement(const QDomElement& element)
{
    if (missingRecord(m_minMax))
        return Status_ArgumentInvalid;
    // Keep both codec types and their order equal to those in writeElement, or the element written
    // there may not read back.
    return readMinMax<Vtl15CsxR26msGroup_CurrentAndThresholdLogging, Vtl15CsxR26msValueRange>(
        element, kMinimumFromMaximum, m_minMax);
}

} // namespace Vtl15
