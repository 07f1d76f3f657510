#include "NormFilesMessage.h"

#include "NormPointsMessage.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15IdgMessages.h"

namespace Vtl15 {

namespace {

QString defaultNormName()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->defaultNorm().normName();
}

void execMessage(int id, const QStringList& arguments)
{
    Vtl15IdgMessages::exec(id, arguments);
}

} // namespace

void showMissingNormFilesMessage(const Vtl15CmgAnalyzerUnit& unit, quint8 mode)
{
    showMeasurementPointsMessage(unit, mode, *Vtl15CagPresenterSettings::instance(),
                                 defaultNormName(), execMessage);
}

void showMissingNormFilesMessage(const QList<Vtl15CmgMeasurementPointNumber>& points, quint8 mode,
                                 Vtl15IenNormDocuments& documents)
{
    Vtl15CenNormStreamer::showNormFileErrorPoints(points, mode, documents, defaultNormName(),
                                                  execMessage);
}

} // namespace Vtl15
