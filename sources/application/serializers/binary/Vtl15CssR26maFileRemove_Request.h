#pragma once

#include "Vtl15CmaR26FileRemove.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the request payload of an R26 file removal ("FE"): the 11-byte 8.3 file name.
class Vtl15CssR26maFileRemove_Request final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 11;

    // record must outlive the codec.
    explicit Vtl15CssR26maFileRemove_Request(Vtl15CmaR26FileRemove* record);
    ~Vtl15CssR26maFileRemove_Request() override;

    Status serialize(QByteArray& output) override;
    // Exactly 11 bytes, else Status_SizeInvalid; the name is replaced only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26FileRemove* m_record = nullptr;
};

} // namespace Vtl15
