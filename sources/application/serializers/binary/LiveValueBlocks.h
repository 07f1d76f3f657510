#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstring>
#include <vector>

namespace Vtl15 {

// The value blocks of the R35 measurements answer: groups of float32 values, each group the
// values of one map of a record under a list of keys, one group after the other.
namespace LiveValueBlocks {

// One group: which map (the record's map number) and its keys in wire order.
struct Group
{
    int map;
    std::vector<int> keys;
};

constexpr int kFloatBytes = 4;

// The number of floats of the groups.
inline int valueCount(const std::vector<Group>& groups)
{
    int count = 0;
    for (const Group& group : groups)
        count += int(group.keys.size());
    return count;
}

// Writes the record's value of every key of every group in order (get(map, key) gives it), each
// as the four little-endian bytes of its IEEE 754 single-precision value; output is replaced
// only by exactly sizeBytes bytes. The block is written in one buffer: the live answers are
// built at every poll.
template <typename Get>
Status write(const std::vector<Group>& groups, int sizeBytes, Get&& get, QByteArray& output)
{
    if (valueCount(groups) * kFloatBytes != sizeBytes)
        return Status_SizeInvalid;
    QByteArray bytes(sizeBytes, Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (const Group& group : groups) {
        for (int key : group.keys) {
            const float value = get(group.map, key);
            quint32 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            qToLittleEndian(bits, out);
            out += kFloatBytes;
        }
    }
    output = bytes;
    return Status_Ok;
}

// Exactly sizeBytes bytes holding every group, else Status_SizeInvalid and nothing is stored;
// then every value is stored under its key as it is read (set(map, key, value)).
template <typename Set>
Status read(const std::vector<Group>& groups, int sizeBytes, const QByteArray& input, Set&& set)
{
    if (input.size() != sizeBytes || valueCount(groups) * kFloatBytes != sizeBytes)
        return Status_SizeInvalid;
    const uchar* in = reinterpret_cast<const uchar*>(input.constData());
    for (const Group& group : groups) {
        for (int key : group.keys) {
            const quint32 bits = qFromLittleEndian<quint32>(in);
            float value = 0.0f;
            std::memcpy(&value, &bits, sizeof value);
            set(group.map, key, value);
            in += kFloatBytes;
        }
    }
    return Status_Ok;
}

} // namespace LiveValueBlocks
} // namespace Vtl15
