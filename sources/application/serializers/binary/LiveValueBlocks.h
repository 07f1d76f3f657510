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

// The maps of a live-value record, as a group names them.
enum Map : int {
    Map_Voltage,
    Map_Current,
    Map_Power,
    Map_Energy,
    Map_Coefficient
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

// The value of one key of one map of a record with the five live-value maps.
template <typename Record>
float valueOf(const Record& record, int map, int key)
{
    switch (map) {
    case Map_Voltage: return record.voltage(typename Record::VoltageType(key));
    case Map_Current: return record.current(typename Record::CurrentType(key));
    case Map_Power: return record.power(typename Record::PowerType(key));
    case Map_Energy: return record.energy(typename Record::EnergyType(key));
    default: return record.coefficient(typename Record::CoefficientType(key));
    }
}

template <typename Record>
void store(Record& record, int map, int key, float value)
{
    switch (map) {
    case Map_Voltage: record.setVoltage(typename Record::VoltageType(key), value); break;
    case Map_Current: record.setCurrent(typename Record::CurrentType(key), value); break;
    case Map_Power: record.setPower(typename Record::PowerType(key), value); break;
    case Map_Energy: record.setEnergy(typename Record::EnergyType(key), value); break;
    default: record.setCoefficient(typename Record::CoefficientType(key), value); break;
    }
}

// write for a record with the five maps; a null record gives Status_ArgumentInvalid.
template <typename Record>
Status writeRecord(const std::vector<Group>& groups, int sizeBytes, const Record* record,
                   QByteArray& output)
{
    if (record == nullptr)
        return Status_ArgumentInvalid;
    return write(
        groups, sizeBytes, [record](int map, int key) { return valueOf(*record, map, key); },
        output);
}

// read into a record with the five maps; a null record gives Status_ArgumentInvalid.
template <typename Record>
Status readRecord(const std::vector<Group>& groups, int sizeBytes, const QByteArray& input,
                  Record* record)
{
    if (record == nullptr)
        return Status_ArgumentInvalid;
    return read(groups, sizeBytes, input,
                [record](int map, int key, float value) { store(*record, map, key, value); });
}

} // namespace LiveValueBlocks
} // namespace Vtl15
