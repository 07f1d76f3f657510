#pragma once

#include "Vtl15ImdCard.h"

namespace Vtl15 {

// The card descriptor of an R26-family analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR26Card : public Vtl15ImdCard
{
    Q_OBJECT

public:
    Vtl15CmdR26Card() = default;
    using Vtl15ImdCard::Vtl15ImdCard;
    Vtl15CmdR26Card(const Vtl15CmdR26Card& other) = default;
    Vtl15CmdR26Card& operator=(const Vtl15CmdR26Card& other) = default;
    ~Vtl15CmdR26Card() override = default;
};

} // namespace Vtl15
