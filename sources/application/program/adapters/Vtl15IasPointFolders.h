#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace Vtl15 {

// Finds the measurement points that a model's card directory tree holds (the R18 keeps only
// point 1), so that the R18 converters touch only those points. The model catalogue implements
// it; the converters hold one without owning it, and a null one means the model has no such layout.
class Vtl15IasPointFolders
{
public:
    virtual ~Vtl15IasPointFolders() = default;

    // The points of the model's directory tree in their order; nothing when the
    // model has no directory tree.
    virtual std::optional<QList<Vtl15CmgMeasurementPointNumber>>
    measurementPoints(const QString& moduleName) const = 0;
};

} // namespace Vtl15
