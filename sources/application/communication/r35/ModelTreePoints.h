#pragma once

#include "Vtl15IasPointFolders.h"

namespace Vtl15 {

// The measurement points of a model's card directory tree as the installed models give them: what
// the R18 converters ask to touch only the R18's one point. No state; any thread.
class ModelTreePoints final : public Vtl15IasPointFolders
{
public:
    // The points of the module's directory tree; nothing for a module without one.
    std::optional<QList<Vtl15CmgMeasurementPointNumber>>
    measurementPoints(const QString& moduleName) const override;
};

} // namespace Vtl15
