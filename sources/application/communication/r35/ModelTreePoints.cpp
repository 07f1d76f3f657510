#include "ModelTreePoints.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

std::optional<QList<Vtl15CmgMeasurementPointNumber>>
ModelTreePoints::measurementPoints(const QString& moduleName) const
{
    const Vtl15ImgDirTreeLayout* layout = Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName);
    if (!layout)
        return std::nullopt;
    return layout->measurementPoints();
}

} // namespace Vtl15
