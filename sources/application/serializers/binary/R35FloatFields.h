#pragma once

#include "R35GroupBytes.h"
#include "RecordGuard.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <array>
#include <cstddef>

namespace Vtl15 {
namespace R35FloatFields {

// One float field of a record, in the order of its four bytes on the wire.
template <typename Record>
struct Field
{
    float (Record::*get)() const;
    void (Record::*set)(float);
};

// The fields as little-endian floats replace the output; it is unchanged on failure.
template <typename Record, std::size_t N>
Status write(const Record* record, const std::array<Field<Record>, N>& fields, QByteArray& output)
{
    if (missingRecord(record))
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (const Field<Record>& field : fields) {
        const Status status = R35GroupBytes::appendFloat(bytes, (record->*field.get)());
        if (status != Status_Ok)
            return status;
    }
    if (bytes.size() != int(4 * N))
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

// Reads exactly 4 * N bytes into the fields; the record is changed only when all were read.
template <typename Record, std::size_t N>
Status read(Record* record, const std::array<Field<Record>, N>& fields, const QByteArray& input)
{
    const Status sizeStatus = R35GroupBytes::checkSize(input.size(), int(4 * N));
    if (sizeStatus != Status_Ok)
        return sizeStatus;
    if (missingRecord(record))
        return Status_ArgumentInvalid;
    Record result = *record;
    for (std::size_t i = 0; i < N; ++i) {
        float value = 0.0f;
        const Status status = R35GroupBytes::readFloat(input, int(4 * i), value);
        if (status != Status_Ok)
            return status;
        (result.*fields[i].set)(value);
    }
    *record = result;
    return Status_Ok;
}

} // namespace R35FloatFields
} // namespace Vtl15
