#pragma once

#include "R35GroupBytes.h"
#include "Vtl15IssR35Serializer.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <memory>

namespace Vtl15 {
namespace R35ThresholdGroup {

// The byte form shared by the groups made of a parameter word followed by one block of threshold
// slots (harmonics, interharmonics): makeCodec(Thresholds*) gives the slots' codec of the layout.
// Writes the whole group or nothing.
template <typename Group, typename MakeCodec>
Status write(const Group& group, const MakeCodec& makeCodec, int sizeBytes, const char* what,
             QByteArray& output)
{
    QByteArray bytes;
    Status status = R35GroupBytes::appendConfig(bytes, group);
    if (status == Status_Ok) {
        auto thresholds = group.thresholds();
        status = makeCodec(&thresholds)->serialize(bytes);
    }
    if (status == Status_Ok)
        status = R35GroupBytes::checkSize(bytes.size(), sizeBytes);
    if (status != Status_Ok) {
        qWarning() << what << "group not written. Status:" << statusToString(status);
        return status;
    }
    output.append(bytes);
    return Status_Ok;
}

// Reads exactly sizeBytes bytes: the parameter word is stored before the slots are read, the
// thresholds only when they read completely.
template <typename Group, typename MakeCodec>
Status read(Group& group, const MakeCodec& makeCodec, int sizeBytes, const char* what,
            const QByteArray& input)
{
    Status status = R35GroupBytes::checkSize(input.size(), sizeBytes);
    if (status == Status_Ok)
        status = R35GroupBytes::readConfig(input, group);
    if (status == Status_Ok) {
        auto thresholds = group.thresholds();
        status = makeCodec(&thresholds)->deserialize(input.mid(2));
        if (status == Status_Ok)
            group.setThresholds(thresholds);
    }
    if (status != Status_Ok)
        qWarning() << what << "group not read. Status:" << statusToString(status);
    return status;
}

} // namespace R35ThresholdGroup
} // namespace Vtl15
