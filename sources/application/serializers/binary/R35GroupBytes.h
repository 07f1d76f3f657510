#pragma once

#include "Vtl15Status.h"

#include "RecordGuard.h"
#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QVector>

namespace Vtl15 {

// Little-endian building blocks shared by the R35 group codecs. The readers take a position
// inside an input whose size the caller has already checked; a position past the end gives
// Status_SizeInvalid instead of a read outside the array.
namespace R35GroupBytes {

void appendUInt8(QByteArray& output, quint8 value);
void appendUInt16(QByteArray& output, quint16 value);
void appendUInt32(QByteArray& output, quint32 value);
Status appendFloat(QByteArray& output, float value);

Status readUInt8(const QByteArray& input, int offset, quint8& value);
Status readUInt16(const QByteArray& input, int offset, quint16& value);
Status readUInt32(const QByteArray& input, int offset, quint32& value);
Status readFloat(const QByteArray& input, int offset, float& value);

// How a vector of floats fills its slots on the wire.
enum class SlotFill {
    // One value per slot: a vector of another length has no wire form (a missing threshold
    // would go out as 0).
    Exact,
    // The values, then 0.0 in every slot after the last one.
    PadWithZeros
};

// Writes the values one after another, filling the slots as fill says. More values than slots,
// or with SlotFill::Exact fewer, gives Status_SizeInvalid and nothing is appended.
Status appendFloatSlots(QByteArray& output, const QVector<float>& values, int slotCount,
                        SlotFill fill);
// Input of exactly slotCount floats; reads as many floats as values holds, from the start, into
// values. A vector longer than the slots gives Status_SizeInvalid; values is then unchanged.
Status readFloatSlots(const QByteArray& input, int slotCount, QVector<float>& values);

// Appends the group's parameter-configuration word.
Status appendConfig(QByteArray& output, const Vtl15CmsR35GroupBase& group);
// Reads the parameter-configuration word from bytes 0-1 into the group.
Status readConfig(const QByteArray& input, Vtl15CmsR35GroupBase& group);

// Debug line "a:" size "e:" expected and Status_SizeInvalid when size differs from expected.
Status checkSize(int size, int expected);

// The frame of every group codec on the writing side: the configuration word, then what body
// appends (body(bytes) returns a status); output is replaced only by a whole group of sizeBytes.
// A missing group logs "null pointer" and gives Status_ArgumentInvalid.
template <typename Body>
Status writeGroup(const Vtl15CmsR35GroupBase* group, int sizeBytes, QByteArray& output, Body&& body)
{
    if (missingRecord(group))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = appendConfig(bytes, *group);
    if (status == Status_Ok)
        status = body(bytes);
    if (status != Status_Ok)
        return status;
    status = checkSize(bytes.size(), sizeBytes);
    if (status != Status_Ok)
        return status;
    output = bytes;
    return Status_Ok;
}

// The reading side: input of exactly sizeBytes, the configuration word into the group, then
// body() for the rest when the word was read. Each part is stored as soon as it is read.
template <typename Body>
Status readGroup(Vtl15CmsR35GroupBase* group, int sizeBytes, const QByteArray& input, Body&& body)
{
    Status status = checkSize(input.size(), sizeBytes);
    if (status != Status_Ok)
        return status;
    if (missingRecord(group))
        return Status_ArgumentInvalid;
    status = readConfig(input, *group);
    if (status == Status_Ok)
        status = body();
    return status;
}

} // namespace R35GroupBytes

} // namespace Vtl15
