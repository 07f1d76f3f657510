#pragma once

#include "R35GroupBytes.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

#include <initializer_list>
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

// Writes the record's value of every key of every group in order (get(map, key) gives it);
// output is replaced only by exactly sizeBytes bytes.
template <typename Get>
Status write(const std::vector<Group>& groups, int sizeBytes, Get&& get, QByteArray& output)
{
    QByteArray bytes;
    for (const Group& group : groups) {
        for (int key : group.keys) {
            const Status status = R35GroupBytes::appendFloat(bytes, get(group.map, key));
            if (status != Status_Ok)
                return status;
        }
    }
    if (bytes.size() != sizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

// Exactly sizeBytes bytes, else Status_SizeInvalid and nothing is stored; then every value is
// stored under its key as it is read (set(map, key, value)).
template <typename Set>
Status read(const std::vector<Group>& groups, int sizeBytes, const QByteArray& input, Set&& set)
{
    if (input.size() != sizeBytes)
        return Status_SizeInvalid;
    int offset = 0;
    for (const Group& group : groups) {
        for (int key : group.keys) {
            float value = 0.0f;
            const Status status = R35GroupBytes::readFloat(input, offset, value);
            if (status != Status_Ok)
                return Status_ArgumentInvalid;
            set(group.map, key, value);
            offset += 4;
        }
    }
    return Status_Ok;
}

} // namespace LiveValueBlocks
} // namespace Vtl15
