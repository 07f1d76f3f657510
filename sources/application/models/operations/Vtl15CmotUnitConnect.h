#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Connects the task's analyzer; the transfer commander runs it itself.
class Vtl15CmotUnitConnect final : public Vtl15Imo
{
public:
    Vtl15CmotUnitConnect() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotUnitConnect(*this); }
    Operation type() const override { return Operation_Connect; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotUnitConnect& other) const;
};

} // namespace Vtl15
