#pragma once

#include "Vtl15CmaR26FileRemove.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer payload of an R26 file removal ("FE"): the analyzer's 16-bit value.
class Vtl15CssR26maFileRemove_Answer final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 2;
    // The status byte Ok, written for the answer value 0.
    static constexpr char kStatusOkByte = 6;

    // record must outlive the codec.
    explicit Vtl15CssR26maFileRemove_Answer(Vtl15CmaR26FileRemove* record);
    ~Vtl15CssR26maFileRemove_Answer() override;

    // The value as 2 bytes; the value 0 as the single status byte Ok.
    Status serialize(QByteArray& output) override;
    // Exactly 2 bytes, else Status_SizeInvalid.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmaR26FileRemove* m_record = nullptr;
};

} // namespace Vtl15
