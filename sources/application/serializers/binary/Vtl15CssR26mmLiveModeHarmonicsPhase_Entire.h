#pragma once

#include "Vtl15CmmR26LiveModeHarmonicsPhase.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer of "Od": the phase layout for frame 0, the harmonics layout for frame 1,
// each sized by the request fields of the record that asked.
class Vtl15CssR26mmLiveModeHarmonicsPhase_Entire final : public Vtl15IssR26Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(Vtl15CmmR26LiveModeHarmonicsPhase* record);
    ~Vtl15CssR26mmLiveModeHarmonicsPhase_Entire() override;

    // The answer payload the record asks for; another frame logs "Invalid frame type
    // identifier:", gives 0 and sets status to Status_ArgumentInvalid.
    static int payloadBytes(const Vtl15CmmR26LiveModeHarmonicsPhase& record, Status& status);

    Status serialize(QByteArray& output) override;
    // The contained record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26LiveModeHarmonicsPhase* m_record = nullptr;
};

} // namespace Vtl15
