/*
 * Writes and reads the averages of one R26 group as a "Group_Averages" element without attributes;
 * both directions go through shared templates that take the averages codec as parameter.
 */
#include "Vtl15CsxR26msGroup_Averages.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msAverages.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Group_Averages");

} // namespace

Vtl15CsxR26msGroup_Averages::Vtl15CsxR26msGroup_Averages(Vtl15CmsR26Group* group,
                                                         QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_group(group)
{
}

Vtl15CsxR26msGroup_Averages::~Vtl15CsxR26msGroup_Averages() = default;

QString Vtl15CsxR26msGroup_Averages::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msGroup_Averages::writeElement(QDomElement& element)
{
    if (missingRecord(m_group))
        return;

    writeGroupAverages<Vtl15CsxR26msAverages>(element, *m_group);
}

Status Vtl15CsxR26msGroup_Averages::readElement(const QDomElement& element)
{
    if (missingRecord(m_group))
        return Status_ArgumentInvalid;
    // The averages are read into a copy, so an element that is refused leaves the bound group as
    // it was.
    Vtl15CmsR26Group read = *m_group;

    const Status status = readGroupAverages<Vtl15CsxR26msAverages>(element, &read);
    // A partly read element is still taken: the copy is stored and the caller gets
    // Status_PartiallyRead.
    if (status != Status_Ok && status != Status_PartiallyRead)
        return status;
    *m_group = read;
    return status;
}

} // namespace Vtl15
