#pragma once

#include "Vtl15CmaR26FileRead.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request payload of an R26 file read ("FR"), 19 bytes: the 8.3 file name (11),
// then the window (offset and count, 8).
class Vtl15CssR26maFileRead_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSeekInfoOffset = 11;
    static constexpr int kSizeBytes = 19;

    // record must outlive the codec.
    explicit Vtl15CssR26maFileRead_Request(Vtl15CmaR26FileRead* record);
    ~Vtl15CssR26maFileRead_Request() override;

    Status serialize(QByteArray& output) override;
    // Exactly 19 bytes, else Status_SizeInvalid. On success the record holds the name and the
    // window and no data; a window the record refuses is logged and read as 0, 0.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26FileRead* m_record = nullptr;
};

} // namespace Vtl15
