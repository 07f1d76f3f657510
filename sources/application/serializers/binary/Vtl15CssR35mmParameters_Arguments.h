#pragma once

#include "Vtl15IssR35mmParameters.h"

namespace Vtl15 {

// Codec of the measurements request (2 bytes): 0x0001 aggregate values, 0x0002 to 0x0010 the
// phase values of L1, L2, L3, N, 0x0020 the temperature, 0x0100 (reduced quadrant set) or 0x0040
// the quadrant values. Reading a request clears the record and prepares the parts it asks for.
class Vtl15CssR35mmParameters_Arguments final : public Vtl15IssR35mmParameters
{
public:
    explicit Vtl15CssR35mmParameters_Arguments(Vtl15CmmR35Parameters* record);
    ~Vtl15CssR35mmParameters_Arguments() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
