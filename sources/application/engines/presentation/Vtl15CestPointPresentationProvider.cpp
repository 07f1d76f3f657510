#include "Vtl15CestPointPresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "Norm.h"
#include "Vtl15CestAggregatePresentationProvider.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestPointPresentationAdapter.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The whole entry; false when it cannot be opened or read.
bool readWhole(const Vtl15IeaArchiver& archive, const QString& name, QByteArray& bytes)
{
    IedDataStoragePtr storage;
    if (archive.entry(name, storage) != Status_Ok || !storage)
        return false;
    bytes = archive.readEntry(name);
    return !bytes.isEmpty();
}

} // namespace

Vtl15CestPointPresentationProvider::Vtl15CestPointPresentationProvider(
    const Vtl15IeaArchiver& archive, Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CestAnalyzerIdProvider identity(archive, &catalogue);
    QByteArray image;
    if (!readWhole(archive, configEntryName(), image)) {
        qWarning() << "cant acquire config file";
        return;
    }
    if (!Vtl15CestPointPresentationAdapter().adapt(point, image, identity)) {
        qWarning() << "adapt point failed";
        return;
    }
    m_adapted = true;
    if (point.general().isEn50160()) {
        Norm norm;
        QString name;
        const Vtl15CestEN50160PresentationProvider stored(archive, name, norm);
        point.general().setNormName(name);
    }
    point.general().setFirmwareSupported(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue));
    point.general().setFirmwareCurrent(
        Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue));
    if (point.general().isEn50160()) {
        // The point was decoded under the default norm, whose forced statistics swallowed the
        // stored choices for them; the recorded norm may force others, so the aggregation is
        // read again over the general section as recorded.
        const Vtl15CestAggregatePresentationProvider aggregate(archive, point.general());
        point.aggregate() = aggregate.aggregate();
    }
}

} // namespace Vtl15
