#pragma once

#include "Vtl15IasR35.h"

namespace Vtl15 {

class Vtl15CpsTimeSecurity;

// Gives the R35-family operations the security part of a settings document's time section. The
// R35 records carry no security settings of their own, so nothing is converted here.
class Vtl15CasR35aSecurity : public Vtl15IasR35
{
public:
    using Vtl15IasR35::Vtl15IasR35;
    ~Vtl15CasR35aSecurity() override = default;

    // Null (logged) without a document source.
    Vtl15CpsTimeSecurity* security() const;
};

} // namespace Vtl15
