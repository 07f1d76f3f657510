#include "Vtl15CsxR26msCurrent.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15R26XmlChildren.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("Current");
const QString kGroupTag = QStringLiteral("Group_VoltageCurrent");
const QString kRangeTag = QStringLiteral("ValueRange");
constexpr std::array<Wire, Vtl15CmsR26Current::kWireCount> kWires{
    {Wire_L1, Wire_L2, Wire_L3, Wire_N}};

} // namespace

Vtl15CsxR26msCurrent::Vtl15CsxR26msCurrent(Vtl15CmsR26Current* current, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_current(current)
{
}

Vtl15CsxR26msCurrent::~Vtl15CsxR26msCurrent() = default;

QString Vtl15CsxR26msCurrent::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msCurrent::writeElement(QDomElement& element)
{
    if (missingRecord(m_current))
        return;
    Vtl15CmsR26Group group = m_current->group();
    Vtl15CsxR26msGroup_VoltageCurrent(&group, &element).serialize();
    for (const Wire wire : kWires) {
        Vtl15CmsR26ValueRange range = m_current->range(wire);
        Vtl15CsxR26msValueRange(&range, &element).serialize();
    }
}

Status Vtl15CsxR26msCurrent::readElement(const QDomElement& element)
{
    if (missingRecord(m_current))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Current read = *m_current;
    QList<QDomElement> found;
    Status status = exactDescendants(element, kGroupTag, 1, kR26NodesCountMessage, true, &found);
    Vtl15CmsR26Group group = read.group();
    if (status == Status_Ok)
        status = Vtl15CsxR26msGroup_VoltageCurrent(&group).readElement(found.first());
    if (status != Status_Ok)
        return status;
    read.setGroup(group);

    status = exactDescendants(element, kRangeTag, Vtl15CmsR26Current::kWireCount,
                              kR26NodesCountMessage, true, &found);
    if (status != Status_Ok)
        return status;
    for (int i = 0; i < Vtl15CmsR26Current::kWireCount; ++i) {
        Vtl15CmsR26ValueRange range;
        status = Vtl15CsxR26msValueRange(&range).readElement(found.at(i));
        if (status != Status_Ok)
            return status;
        read.setRange(kWires[size_t(i)], range);
    }
    *m_current = read;
    return Status_Ok;
}

} // namespace Vtl15
