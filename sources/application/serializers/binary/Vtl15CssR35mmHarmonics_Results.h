#pragma once

#include "Vtl15IssR35mmHarmonics.h"

namespace Vtl15 {

// Codec of the harmonics answer: for each quantity held, in the order 1, 2, 4 ... 256, its
// values as floats (50 for the harmonic quantities, 51 for the interharmonics); 1024 carries none.
class Vtl15CssR35mmHarmonics_Results final : public Vtl15IssR35mmHarmonics
{
public:
    explicit Vtl15CssR35mmHarmonics_Results(Vtl15CmmR35Harmonics* record);
    ~Vtl15CssR35mmHarmonics_Results() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
