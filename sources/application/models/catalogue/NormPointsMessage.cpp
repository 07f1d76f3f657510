#include "NormPointsMessage.h"

#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

void showMeasurementPointsMessage(const Vtl15CmgAnalyzerUnit& unit, quint8 mode,
                                  Vtl15IenNormDocuments& documents, const QString& defaultNormName,
                                  const Vtl15CenNormStreamer::MessageShower& showMessage)
{
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(unit.medium().module());
    const QList<Vtl15CmgMeasurementPointNumber> points =
        layout ? layout->measurementPoints() : QList<Vtl15CmgMeasurementPointNumber>();
    Vtl15CenNormStreamer::showNormFileErrorPoints(points, mode, documents, defaultNormName,
                                                  showMessage);
}

} // namespace Vtl15
