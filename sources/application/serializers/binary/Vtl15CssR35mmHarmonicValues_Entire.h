#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35HarmonicValues;

// Codec of one harmonic quantity's values: count floats, 4 bytes each.
class Vtl15CssR35mmHarmonicValues_Entire final : public Vtl15IssR35Serializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CssR35mmHarmonicValues_Entire(Vtl15CmmR35HarmonicValues* record);
    ~Vtl15CssR35mmHarmonicValues_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly count * 4 bytes, else the warning "invalid size. a: n e: m" and
    // Status_SizeInvalid.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR35HarmonicValues* m_record = nullptr;
};

} // namespace Vtl15
