#pragma once

#include "Vtl15CmaR26FileRead.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer payload of an R26 file read ("FR"): the data length n (32 bits), then the
// n data bytes. The record's window tells how many bytes were asked for.
class Vtl15CssR26maFileRead_Answer final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kLengthBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR26maFileRead_Answer(Vtl15CmaR26FileRead* record);
    ~Vtl15CssR26maFileRead_Answer() override;

    // Status_ArgumentInvalid unless the data length equals the window's count.
    Status serialize(QByteArray& output) override;
    // Status_SizeInvalid unless the input is exactly 4 + n bytes; Status_ArgumentInvalid when n
    // exceeds the window's count. Only the record's data change.
    Status deserialize(const QByteArray& input) override;

    // The data bytes announced by an answer starting with received: 0 and Status_SizeInvalid
    // while fewer than the 4 length bytes are there. status may be null.
    static int remainingBytes(const QByteArray& received, Status* status);

private:
    Vtl15CmaR26FileRead* m_record = nullptr;
};

} // namespace Vtl15
