#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR26Phasor;

// Codec of the phasor answer of the R35 family: exactly 60 bytes, the phasor's fifteen floats.
class Vtl15CssR35mmPhasor_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 60;

    // record must outlive the codec.
    explicit Vtl15CssR35mmPhasor_Entire(Vtl15CmmR26Phasor* record);
    ~Vtl15CssR35mmPhasor_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly 60 bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26Phasor* m_record = nullptr;
};

} // namespace Vtl15
