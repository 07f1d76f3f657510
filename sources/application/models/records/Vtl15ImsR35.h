#pragma once

#include "Vtl15Ims.h"

namespace Vtl15 {

// Base of the message records of the R35 analyzer family; adds nothing to the record base but
// the family's place in the class tree.
class Vtl15ImsR35 : public Vtl15Ims
{
public:
    Vtl15ImsR35() = default;
    Vtl15ImsR35(const Vtl15ImsR35&) = default;
    Vtl15ImsR35& operator=(const Vtl15ImsR35&) = default;
    ~Vtl15ImsR35() override;
};

} // namespace Vtl15
