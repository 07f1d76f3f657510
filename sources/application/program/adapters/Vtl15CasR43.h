#pragma once

#include "Vtl15CasR57.h"

namespace Vtl15 {

// The settings adapter of the R43: the R57 adapter with the R43 measurement-point converter.
class Vtl15CasR43 final : public Vtl15CasR57
{
public:
    // As Vtl15CasR57.
    Vtl15CasR43(const QString& modelName, Vtl15IasSettingsDocuments* documents,
                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    ~Vtl15CasR43() override = default;
};

} // namespace Vtl15
