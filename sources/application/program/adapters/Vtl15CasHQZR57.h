#pragma once

#include "Vtl15CasR57.h"

namespace Vtl15 {

// The settings adapter of the HQZ-R57: the R57 adapter with the HQZ-R57 measurement-point
// converter.
class Vtl15CasHQZR57 final : public Vtl15CasR57
{
public:
    // As Vtl15CasR57.
    Vtl15CasHQZR57(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                   const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CasHQZR57() override = default;
};

} // namespace Vtl15
