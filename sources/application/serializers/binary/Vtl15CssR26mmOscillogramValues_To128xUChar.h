#pragma once

#include "Vtl15CmmR26OscillogramValues.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the answer of "Oo" in signed 8-bit samples, 128 per period: the two scales, then one block per channel asked.
class Vtl15CssR26mmOscillogramValues_To128xUChar final : public Vtl15IssR26Serializer
{
public:
    // record must outlive the codec; its request fields fix the layout.
    explicit Vtl15CssR26mmOscillogramValues_To128xUChar(Vtl15CmmR26OscillogramValues* record);
    ~Vtl15CssR26mmOscillogramValues_To128xUChar() override;

    Status serialize(QByteArray& output) override;
    // Another length than the request fields give: Status_SizeInvalid, nothing changed.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26OscillogramValues* m_record = nullptr;
};

} // namespace Vtl15
