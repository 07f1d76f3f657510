#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Imports the analyzer's log (import commander); a missing log and broken log data do not
// disconnect the analyzer.
class Vtl15CmoiLogImport final : public Vtl15Imo
{
public:
    Vtl15CmoiLogImport() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmoiLogImport(*this); }
    Operation type() const override { return Operation_LogImport; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiLogImport& other) const;
};

} // namespace Vtl15
