/*
 * Carries the logging switch and the averages of one R26 group to and from XML. The value type has
 * no attribute here, so it is neither written nor set by this codec itself; the averages go
 * through the shared templates.
 */
#include "Vtl15CsxR26msGroup_EventLogging.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msAverages.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_EventLogging");
const QString kLoggingEnabled = QStringLiteral("LoggingEnabled");

} // namespace

Vtl15CsxR26msGroup_EventLogging::Vtl15CsxR26msGroup_EventLogging(Vtl15CmsR26Group* group,
                                                                 QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_group(group)
{
}

Vtl15CsxR26msGroup_EventLogging::~Vtl15CsxR26msGroup_EventLogging() = default;

QString Vtl15CsxR26msGroup_EventLogging::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msGroup_EventLogging::writeElement(QDomElement& element)
{
    if (missingRecord(m_group))
        return;
    setTextAttribute(element, kLoggingEnabled, boolToText(m_group->loggingEnabled()));
    writeGroupAverages<Vtl15CsxR26msAverages>(element, *m_group);
}

Status Vtl15CsxR26msGroup_EventLogging::readElement(const QDomElement& element)
{
    if (missingRecord(m_group))
        return Status_ArgumentInvalid;
    // The copy keeps the fields this codec does not name and holds back the logging switch until
    // the averages are read.
    Vtl15CmsR26Group read = *m_group;
    read.setLoggingEnabled(textToBool(textAttribute(element, kLoggingEnabled)));
    const Status status = readGroupAverages<Vtl15CsxR26msAverages>(element, &read);
    // Only a failure stops here; a partly read averages child is stored and reported.
    if (status != Status_Ok && status != Status_PartiallyRead)
        return status;
    *m_group = read;
    return status;
}

} // namespace Vtl15
