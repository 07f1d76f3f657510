/*
 * Carries the value type, the logging switch and the averages of one R26 group to and from XML.
 * The two attributes are handled here and the averages child by shared templates. Writing and
 * reading use the same constants, so a changed name affects both directions at once.
 */
#include "Vtl15CsxR26msGroup_EventAndThresholdLogging.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msAverages.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_EventAndThresholdLogging");
const QString kValueType = QStringLiteral("ValueType");
const QString kLoggingEnabled = QStringLiteral("LoggingEnabled");

} // namespace

Vtl15CsxR26msGroup_EventAndThresholdLogging::Vtl15CsxR26msGroup_EventAndThresholdLogging(
    Vtl15CmsR26Group* group, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_group(group)
{
}

Vtl15CsxR26msGroup_EventAndThresholdLogging::~Vtl15CsxR26msGroup_EventAndThresholdLogging() =
    default;

QString Vtl15CsxR26msGroup_EventAndThresholdLogging::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msGroup_EventAndThresholdLogging::writeElement(QDomElement& element)
{
    if (missingRecord(m_group))
        return;
    setTextAttribute(element, kValueType, valueKindToText(m_group->valueType()));
    setTextAttribute(element, kLoggingEnabled, boolToText(m_group->loggingEnabled()));
    writeGroupAverages<Vtl15CsxR26msAverages>(element, *m_group);
}

Status Vtl15CsxR26msGroup_EventAndThresholdLogging::readElement(const QDomElement& element)
{
    if (missingRecord(m_group))
        return Status_ArgumentInvalid;
    // Starts from the bound group so that fields without an attribute here survive the final
    // assignment. The setters below touch only this copy.
    Vtl15CmsR26Group read = *m_group;
    read.setValueType(textToValueKind(textAttribute(element, kValueType)));
    read.setLoggingEnabled(textToBool(textAttribute(element, kLoggingEnabled)));
    const Status status = readGroupAverages<Vtl15CsxR26msAverages>(element, &read);
    // Leaving here drops the new value type and logging switch too, since they were set in the
    // copy.
    if (status != Status_Ok && status != Status_PartiallyRead)
        return status;
    *m_group = read;
    return status;
}

} // namespace Vtl15
