#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15Status.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtXml/QDomElement>

namespace Vtl15 {

// Child handling shared by the XML codecs of the R26 settings file. Every reader decodes into a
// copy and assigns only when the element was read, so a refused element changes nothing. The
// voltage, current, EN 50160 and measurement-point readers keep only the parts whose children
// come in a wrong count, read the rest and answer Status_PartiallyRead.

// The elements named tag below root (any depth, document order) when there are exactly expected
// of them. Otherwise logs the warning message followed by the count found (with the tag first
// when withTag is set) and answers Status_ReadError.
Status exactDescendants(const QDomElement& root, const QString& tag, int expected,
                        const char* message, bool withTag, QList<QDomElement>* found);

// The generic warning of a child count that the file format leaves without a text of its own.
constexpr const char* kR26NodesCountMessage = "invalid nodes count:";

// Writes the group's averages as the one child of a group element, through AveragesCodec.
template <typename AveragesCodec>
void writeGroupAverages(QDomElement& element, const Vtl15CmsR26Group& group)
{
    Vtl15CmsR26Averages averages = group.averages();
    AveragesCodec(&averages, &element).serialize();
}

// Reads the one averages child of a group element into a new averages record (all flags off)
// and stores it in group. With none or several the group keeps its averages, nothing is told and
// the answer is Status_PartiallyRead.
template <typename AveragesCodec>
Status readGroupAverages(const QDomElement& element, Vtl15CmsR26Group* group)
{
    Vtl15CmsR26Averages probe;
    const QList<QDomElement> found = descendantsNamed(element, AveragesCodec(&probe).tagName());
    if (found.size() != 1)
        return Status_PartiallyRead;
    Vtl15CmsR26Averages averages;
    const Status status = AveragesCodec(&averages).readElement(found.first());
    if (status == Status_Ok)
        group->setAverages(averages);
    return status;
}

// Writes a min/max element's two children: the group, then the range.
template <typename GroupCodec, typename RangeCodec>
void writeMinMax(QDomElement& element, const Vtl15CmsR26MinMax& minMax)
{
    Vtl15CmsR26Group group = minMax.group();
    GroupCodec(&group, &element).serialize();
    Vtl15CmsR26ValueRange range = minMax.range();
    RangeCodec(&range, &element).serialize();
}

// Reads the one group element of found (the children of the group codec's tag) into group, over
// what group holds. Another count than one leaves group as it was and marks the read partial, as
// does a group read in part; a group that does not read gives its status. taken tells whether
// group holds what was read.
template <typename GroupCodec>
Status readOneGroup(const QList<QDomElement>& found, Vtl15CmsR26Group* group, bool* partial,
                    bool* taken)
{
    *taken = false;
    if (found.size() != 1) {
        *partial = true;
        return Status_Ok;
    }
    const Status status = GroupCodec(group).readElement(found.first());
    if (status != Status_Ok && status != Status_PartiallyRead)
        return status;
    *partial = *partial || status == Status_PartiallyRead;
    *taken = true;
    return Status_Ok;
}

// Reads a min/max element: exactly one group child into a new group record and exactly one range
// child into a new range record (0.0 / 100.0). With minimumFromMaximum the range's minimum is set
// to the maximum read (the apparent energy keeps one limit). The two are read apart: a wrong
// count of one keeps that part of minMax, without a word, and answers Status_PartiallyRead.
template <typename GroupCodec, typename RangeCodec>
Status readMinMax(const QDomElement& element, bool minimumFromMaximum, Vtl15CmsR26MinMax* minMax)
{
    Vtl15CmsR26MinMax read = *minMax;
    bool partial = false;
    Vtl15CmsR26Group group;
    bool taken = false;
    const Status groupStatus = readOneGroup<GroupCodec>(
        descendantsNamed(element, GroupCodec(&group).tagName()), &group, &partial, &taken);
    if (groupStatus != Status_Ok)
        return groupStatus;
    if (taken)
        read.setGroup(group);
    Vtl15CmsR26ValueRange range;
    const QList<QDomElement> found = descendantsNamed(element, RangeCodec(&range).tagName());
    if (found.size() == 1) {
        const Status status = RangeCodec(&range).readElement(found.first());
        if (status != Status_Ok)
            return status;
        if (minimumFromMaximum)
            range.setMinimum(range.maximum());
        read.setRange(range);
    } else {
        partial = true;
    }
    *minMax = read;
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
