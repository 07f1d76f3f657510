/*
 * Picks the variant by comparing the firmware with two fixed versions.
 */
#include "Vtl15CctR26ProtocolVariant.h"

namespace Vtl15 {

namespace {

constexpr Vtl15CmgVersion kVariantB(1, 3, 0);
constexpr Vtl15CmgVersion kVariantA(1, 2, 0);

} // namespace

Vtl15CctR26ProtocolVariant::Variant
Vtl15CctR26ProtocolVariant::variant(const Vtl15CmgVersion& firmware)
{
    if (kVariantB <= firmware)
        return Variant_B;
    // Equality, not a range: 1.2.1 is below 1.3.0 and gets none.
    if (firmware == kVariantA)
        return Variant_A;
    return Variant_None;
}

} // namespace Vtl15
