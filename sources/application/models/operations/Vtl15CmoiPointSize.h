#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Sizes the recorded data of the points (import commander); removable, and a dequeued poll does
// not disconnect the analyzer.
class Vtl15CmoiPointSize final : public Vtl15Imo
{
public:
    Vtl15CmoiPointSize() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmoiPointSize(*this); }
    Operation type() const override { return Operation_PointSize; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmoiPointSize& other) const;
};

} // namespace Vtl15
