#pragma once

namespace Vtl15 {

// Base of the R35 operation records (telegram lists, packets, data removal): only the family's
// place in the class tree and a virtual destructor.
class Vtl15ImoR35
{
public:
    Vtl15ImoR35() = default;
    Vtl15ImoR35(const Vtl15ImoR35&) = default;
    Vtl15ImoR35& operator=(const Vtl15ImoR35&) = default;
    virtual ~Vtl15ImoR35();
};

} // namespace Vtl15
