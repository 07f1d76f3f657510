#pragma once

#include "Vtl15IssR35mmParameters.h"

namespace Vtl15 {

// Codec of the measurements answer: the blocks of the parts the record holds, in the order
// aggregate (96 bytes), each wire L1, L2, L3, N held (120 bytes each), temperature (4), quadrant
// values (384 or 128). Its length follows from the record, so the request decides it; a wire
// outside L1 to N gives Status_ArgumentInvalid.
class Vtl15CssR35mmParameters_Results final : public Vtl15IssR35mmParameters
{
public:
    explicit Vtl15CssR35mmParameters_Results(Vtl15CmmR35Parameters* record);
    ~Vtl15CssR35mmParameters_Results() override;

    Status serialize(QByteArray& output) override;
    Status deserialize(const QByteArray& input) override;
};

} // namespace Vtl15
