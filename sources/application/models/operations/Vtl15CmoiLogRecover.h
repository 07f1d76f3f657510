#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Recovers the analyzer's log (import commander); a missing log, a lack of resources and read
// errors do not disconnect the analyzer.
class Vtl15CmoiLogRecover final : public Vtl15Imo
{
public:
    Vtl15CmoiLogRecover() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmoiLogRecover(*this); }
    Operation type() const override { return Operation_LogRecover; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiLogRecover& other) const;
};

} // namespace Vtl15
