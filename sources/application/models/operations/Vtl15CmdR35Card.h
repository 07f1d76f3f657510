#pragma once

#include "Vtl15ImdCard.h"

namespace Vtl15 {

// The card descriptor of an R35-family analyzer: a type of the model's own, so that the model's
// transport works with descriptors of its own kind. Adds nothing.
class Vtl15CmdR35Card : public Vtl15ImdCard
{
    Q_OBJECT

public:
    Vtl15CmdR35Card() = default;
    using Vtl15ImdCard::Vtl15ImdCard;
    Vtl15CmdR35Card(const Vtl15CmdR35Card& other) = default;
    Vtl15CmdR35Card& operator=(const Vtl15CmdR35Card& other) = default;
    ~Vtl15CmdR35Card() override = default;
};

} // namespace Vtl15
