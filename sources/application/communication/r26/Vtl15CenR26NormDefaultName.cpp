/*
 * Goes through the points and, where the analyzer's configuration has EN 50160 enabled, sets the
 * default norm name in each listed document. With an empty list of sources or points nothing
 * changes.
 */
#include "Vtl15CenR26NormDefaultName.h"

#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15IenNormDocuments.h"

namespace Vtl15 {

QString Vtl15CenR26NormDefaultName::defaultNormName()
{
    return QStringLiteral("en50160_lv_pl.xml");
}

void Vtl15CenR26NormDefaultName::apply(const QList<int>& sources,
                                       const QList<Vtl15CmgMeasurementPointNumber>& points,
                                       const Vtl15CmsR26Analyzer& analyzer,
                                       Vtl15IenNormDocuments& documents)
{
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        if (!analyzer.point(point).en50160Enabled())
            continue;
        // Sources 1 and 0 give two calls for the point, first 1, then 0.
        for (int source : sources)
            documents.setNormName(source, point, defaultNormName());
    }
}

} // namespace Vtl15
