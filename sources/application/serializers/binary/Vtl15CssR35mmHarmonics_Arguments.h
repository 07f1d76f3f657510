#pragma once

#include "Vtl15IssR35mmHarmonics.h"

namespace Vtl15 {

// Codec of the harmonics request (3 bytes): the wire's code (L1 0, L2 1, L3 2, N 3), then the
// quantities held as a mask (1024 only under the extended harmonic set).
class Vtl15CssR35mmHarmonics_Arguments final : public Vtl15IssR35mmHarmonics
{
public:
    explicit Vtl15CssR35mmHarmonics_Arguments(Vtl15CmmR35Harmonics* record);
    ~Vtl15CssR35mmHarmonics_Arguments() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
