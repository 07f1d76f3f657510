#pragma once

#include "Vtl15IssR35Serializer.h"

class GsmStatus;

// Codec of the GSM status answer (12 bytes): network state, the operator's name (6 bytes, cut at
// the first NUL), signal level, status flags (unsigned 32-bit). Reading only: the answer the
// program builds is empty.
class GsmStatusSerializer final : public Vtl15::Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 12;

    // record must outlive the codec.
    explicit GsmStatusSerializer(GsmStatus* record);
    ~GsmStatusSerializer() override;

    // Writes nothing: output becomes empty, Status_Ok.
    Vtl15::Status serialize(QByteArray& output) override;
    // Fewer than 12 bytes give Status_SizeInvalid and the record is unchanged; bytes after the
    // 12th are ignored.
    Vtl15::Status deserialize(const QByteArray& input) override;

private:
    GsmStatus* m_record = nullptr;
};
