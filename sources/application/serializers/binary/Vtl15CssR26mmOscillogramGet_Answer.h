#pragma once

#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer of "Oo": hands the payload to the encoding the record's frame type names
// (128 x 8-bit, 256 x 8-bit or 256 x 16-bit samples).
class Vtl15CssR26mmOscillogramGet_Answer final : public Vtl15IssR26Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CssR26mmOscillogramGet_Answer(Vtl15CmmR26OscillogramValues* record);
    ~Vtl15CssR26mmOscillogramGet_Answer() override;

    // 8 + channels x samples per period x periods x bytes per sample; 0 and
    // Status_ArgumentInvalid for a frame type outside 0-2.
    static int answerBytes(const Vtl15CmmR26OscillogramValues& record, Status& status);

    // A frame type outside 0-2 logs "Value not handled in switch:" and gives
    // Status_ArgumentInvalid (so does deserialize); output is replaced only on success.
    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26OscillogramValues* m_record = nullptr;
};

} // namespace Vtl15
