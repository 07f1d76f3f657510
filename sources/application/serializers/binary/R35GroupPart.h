#pragma once

#include "R35GroupBytes.h"
#include "Vtl15IssR35Serializer.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <memory>

namespace Vtl15 {
namespace R35GroupPart {

// The byte form shared by the groups made of a parameter word followed by one part (a block of
// threshold slots, thresholds or a value range): getPart/setPart reach the part on the group,
// makeCodec(Part*) gives the part's codec of the layout. The whole group replaces the output, or
// nothing changes.
template <typename Group, typename GetPart, typename MakeCodec>
Status writePart(const Group& group, const GetPart& getPart, const MakeCodec& makeCodec,
                 int sizeBytes, const char* what, QByteArray& output)
{
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, group);
    if (status == Status_Ok) {
        auto part = getPart(group);
        status = makeCodec(&part)->appendTo(bytes);
    }
    if (status == Status_Ok)
        status = R35GroupBytes::checkSize(bytes.size(), sizeBytes);
    if (status != Status_Ok) {
        qWarning() << what << "group not written. Status:" << statusToString(status);
        return status;
    }
    output = bytes;
    return Status_Ok;
}

// Reads exactly sizeBytes bytes: the parameter word is stored before the part is read, the part
// only when it reads completely.
template <typename Group, typename GetPart, typename SetPart, typename MakeCodec>
Status readPart(Group& group, const GetPart& getPart, const SetPart& setPart,
                const MakeCodec& makeCodec, int sizeBytes, const char* what,
                const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), sizeBytes);
    if (status == Status_Ok)
        status = R35GroupBytes::readConfig(input, group);
    if (status == Status_Ok) {
        auto part = getPart(group);
        status = makeCodec(&part)->deserialize(input.mid(2));
        if (status == Status_Ok)
            setPart(group, part);
    }
    if (status != Status_Ok)
        qWarning() << what << "group not read. Status:" << statusToString(status);
    return status;
}

// The same for the groups whose part is their thresholds().
template <typename Group, typename MakeCodec>
Status write(const Group& group, const MakeCodec& makeCodec, int sizeBytes, const char* what,
             QByteArray& output)
{
    return writePart(
        group, [](const Group& g) { return g.thresholds(); }, makeCodec, sizeBytes, what, output);
}

template <typename Group, typename MakeCodec>
Status read(Group& group, const MakeCodec& makeCodec, int sizeBytes, const char* what,
            const QByteArray& input)
{
    return readPart(
        group, [](const Group& g) { return g.thresholds(); },
        [](Group& g, const auto& part) { g.setThresholds(part); }, makeCodec, sizeBytes, what,
        input);
}

// The codec factory of a part codec class constructed from a pointer to its part.
template <typename Codec>
auto codecOf()
{
    return [](auto* part) { return std::make_unique<Codec>(part); };
}

} // namespace R35GroupPart
} // namespace Vtl15
