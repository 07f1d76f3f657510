#include "Vtl15CsxR26msCurrent.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msGroup_VoltageCurrent.h"
#include "Vtl15CsxR26msValueRange.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15XmlElements.h"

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
    // A wrong count of one kind of child keeps that part as it was and reads the others.
    Vtl15CmsR26Current read = *m_current;
    bool partial = false;
    // Read over the present group: its harmonics base, and its averages when the element has no
    // single averages child, keep their values.
    Vtl15CmsR26Group group = read.group();
    bool taken = false;
    const Status groupStatus = readOneGroup<Vtl15CsxR26msGroup_VoltageCurrent>(
        descendantsNamed(element, kGroupTag), &group, &partial, &taken);
    if (groupStatus != Status_Ok)
        return groupStatus;
    if (taken)
        read.setGroup(group);

    const QList<QDomElement> found = descendantsNamed(element, kRangeTag);
    if (found.size() == Vtl15CmsR26Current::kWireCount) {
        for (int i = 0; i < Vtl15CmsR26Current::kWireCount; ++i) {
            Vtl15CmsR26ValueRange range;
            const Status status = Vtl15CsxR26msValueRange(&range).readElement(found.at(i));
            if (status != Status_Ok)
                return status;
            read.setRange(kWires[size_t(i)], range);
        }
    } else {
        partial = true;
    }
    *m_current = read;
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
