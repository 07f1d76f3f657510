#pragma once

#include "Vtl15ImsR35.h"

namespace Vtl15 {

// Base of the file-system records of the R35 family; adds only the family's place in the class
// tree.
class Vtl15ImfR35 : public Vtl15ImsR35
{
public:
    Vtl15ImfR35() = default;
    Vtl15ImfR35(const Vtl15ImfR35&) = default;
    Vtl15ImfR35& operator=(const Vtl15ImfR35&) = default;
    ~Vtl15ImfR35() override;
};

} // namespace Vtl15
