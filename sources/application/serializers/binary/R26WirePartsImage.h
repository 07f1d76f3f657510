#pragma once

#include "R26GroupWords.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CssR26msGroup_VoltageCurrent.h"
#include "Vtl15Status.h"
#include "Vtl15Wire.h"

#include <QtCore/QByteArray>

#include <array>

namespace Vtl15 {

// The wires of the per-wire parts of the R26 voltage and current images, in image order.
constexpr std::array<Wire, 4> kR26ImageWires = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

// Image of a record made of a voltage/current group word followed by one part per wire, each
// written by PartCodec. Replaces output only with the whole image.
template <typename PartCodec, typename Record, typename Part>
Status writeR26GroupAndWires(const Record& record, Part (Record::*partOf)(Wire) const,
                             QByteArray& output)
{
    QByteArray image;
    Vtl15CmsR26Group group = record.group();
    Status status = Vtl15CssR26msGroup_VoltageCurrent(&group).serialize(image);
    for (const Wire wire : kR26ImageWires) {
        if (status != Status_Ok)
            return status;
        Part part = (record.*partOf)(wire);
        QByteArray bytes;
        status = PartCodec(&part).serialize(bytes);
        image.append(bytes);
    }
    if (status != Status_Ok)
        return status;
    output = image;
    return Status_Ok;
}

// Reads such an image (its length already checked) into a copy of record, which takes the
// copy only when every part was read.
template <typename PartCodec, typename Part, typename Record>
Status readR26GroupAndWires(const QByteArray& input, Record& record,
                            void (Record::*setPart)(Wire, const Part&))
{
    Record read = record;
    Vtl15CmsR26Group group;
    Status status =
        Vtl15CssR26msGroup_VoltageCurrent(&group).deserialize(input.left(kR26GroupWordSizeBytes));
    if (status != Status_Ok)
        return status;
    read.setGroup(group);
    int offset = kR26GroupWordSizeBytes;
    for (const Wire wire : kR26ImageWires) {
        Part part;
        status = PartCodec(&part).deserialize(input.mid(offset, PartCodec::kSizeBytes));
        if (status != Status_Ok)
            return status;
        (read.*setPart)(wire, part);
        offset += PartCodec::kSizeBytes;
    }
    record = read;
    return Status_Ok;
}

} // namespace Vtl15
