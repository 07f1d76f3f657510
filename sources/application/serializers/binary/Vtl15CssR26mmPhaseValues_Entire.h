#pragma once

#include "Vtl15CmmR26PhaseValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the 28 live values of one phase: its floats in block order, 4 bytes each, 112 bytes.
class Vtl15CssR26mmPhaseValues_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 112;

    // record must outlive the codec.
    explicit Vtl15CssR26mmPhaseValues_Entire(Vtl15CmmR26PhaseValues* record);
    ~Vtl15CssR26mmPhaseValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 112 bytes, else Status_SizeInvalid; the record changes only on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26PhaseValues* m_record = nullptr;
};

} // namespace Vtl15
