#pragma once

#include "Vtl15CmgVersion.h"

namespace Vtl15 {

// The procedure variant an R26-family firmware speaks for its card format and the steps that
// depend on it: A for exactly 1.2.0, B for 1.3.0 and later, none for anything else. Versions
// compare as numbers.
class Vtl15CctR26ProtocolVariant
{
public:
    enum Variant : int {
        Variant_A = 0,
        Variant_B = 1,
        Variant_None = 2
    };

    virtual ~Vtl15CctR26ProtocolVariant() = default;

    static Variant variant(const Vtl15CmgVersion& firmware);
};

} // namespace Vtl15
