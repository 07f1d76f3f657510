/*
 * Copies the configuration file of one measurement point from the raw recording into the
 * destination archive and takes the averaging mode from it on the way. import() runs the chain:
 * configurationFilePath() names the file, writeEntry() stores its bytes unchanged, averagingMode()
 * reads the mode for the context, and the range is written last. The file's size alone decides how
 * the mode is read.
 */
#include "Vtl15CeimR26PQCConfiguration.h"

#include "ArchiveEntryNames.h"
#include "ImportLogging.h"
#include "MeasurementPoint_EntireV7.h"
#include "MetaConfigWriter.h"
#include "RecordingFolderModels.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QPair>
#include <QtCore/QtDebug>

namespace Vtl15 {

Vtl15CeimR26PQCConfiguration::Vtl15CeimR26PQCConfiguration(Vtl15CmimArchiveImportContex* context)
    : m_context(context)
{
}

QString Vtl15CeimR26PQCConfiguration::configurationFilePath() const
{
    if (!m_context || !m_context->dirTreeSpecs())
        return QString();
    const Vtl15ImgDirTreeLayout* layout = m_context->dirTreeSpecs();
    if (hasRecordingFolders(m_context->modelName())) {
        const Vtl15CmgMeasurementPointNumber point = recordingPoint(m_context->point());
        return layout->pointFolder(point) + QLatin1Char('/') + layout->pointDataFileName(point);
    }
    // The context counts points from 0 and the folders from 1, and the one arg() call fills both
    // places: point 0 gives "POINT1/POINT1.PQC".
    return QStringLiteral("POINT%1/POINT%1.PQC").arg(m_context->point() + 1);
}

namespace {

constexpr int kCrcBytes = 2;

// The point read from an image of the layout codec C.
template <typename C>
bool readPoint(const QByteArray& image, Vtl15CmsR35MeasurementPoint& point)
{
    return C(&point).deserialize(image) == Status_Ok;
}

} // namespace

int Vtl15CeimR26PQCConfiguration::averagingMode(const QByteArray& bytes)
{
    using Reader = bool (*)(const QByteArray&, Vtl15CmsR35MeasurementPoint&);
    // The sizes are those of the images without the CRC, so the first layout matches a file of
    // 1225 bytes. Nothing but the size tells the layouts apart, so each entry needs a size of its
    // own.
    static const QPair<int, Reader> kLayouts[] = {
        {1223, &readPoint<Vtl15CssR35msMeasurementPoint_Entire>},
        {1278, &readPoint<Vtl15CssR35v2msMeasurementPoint_Entire>},
        {1520, &readPoint<Vtl15CssR35v3msMeasurementPoint_Entire>},
        {1986, &readPoint<Vtl15CssR35v6msMeasurementPoint_Entire>},
        {2000, &readPoint<Vtl::MeasurementPoint_EntireV7>},
    };
    for (const auto& layout : kLayouts) {
        if (bytes.size() != layout.first + kCrcBytes)
            continue;
        Vtl15CmsR35MeasurementPoint point;
        // An image of a known size that does not read gives 0 and not -1, so import() still sets a
        // mode. Falling through to the fixed offset would pick up a byte of the image's other
        // data.
        if (!layout.second(bytes.left(layout.first), point))
            return 0;
        return int(point.pointConfiguration().configurationFlags().en50160());
    }
    // The cast to quint8 keeps a byte of 0xFF at 255; as a signed char it could become -1, which
    // means that there is no mode. A file of 405 bytes is the shortest that has the byte.
    return bytes.size() > kAveragingModeOffset ? quint8(bytes.at(kAveragingModeOffset)) : -1;
}

Status Vtl15CeimR26PQCConfiguration::writeEntry(Vtl15CmimArchiveImportContex* context,
                                                const QString& name, const QByteArray& bytes)
{
    Vtl15CeaArchiverTRVAR20* archive = context ? context->destinationArchive() : nullptr;
    if (!archive)
        return Status_WriteError;
    return archive->addEntryData(name, bytes, true);
}

Status Vtl15CeimR26PQCConfiguration::import()
{
    importTrace(m_context, __LINE__, "Vtl15::Status Vtl15::Vtl15CeimR26PQCConfiguration::import()");
    const QString name = configurationFilePath();
    const QByteArray frame = m_context && m_context->rawArchive() && !name.isEmpty()
        ? m_context->rawArchive()->readEntry(name)
        : QByteArray();
    // A frame with content also proves that the context and its raw archive exist, so the lines
    // below use m_context without another test.
    if (frame.isEmpty()) {
        qWarning() << "Configuratioin file" << name << "not found"
                   << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    const Status written = writeEntry(m_context, configEntryName(), frame);
    // The mode is handed over before the write status is looked at, so the context gets it even
    // when the entry could not be stored.
    const int mode = averagingMode(frame);
    if (mode >= 0)
        m_context->setAveragingMode(quint8(mode));
    if (written != Status_Ok)
        return written;
    // An import of the whole recording keeps the recorded days as the archive's range: the events
    // are stored within that range, and none lies in an empty one.
    Vtl15CmtDateTimeRange range = m_context->range();
    // A default range stands for the whole recording. If no recorded days are found either, it is
    // written as it is.
    if (range == Vtl15CmtDateTimeRange()) {
        const Vtl15CmtDateTimeRange days =
            Vtl15CeimJoinRawDataFeederFactory(m_context).recordedDays();
        if (days != Vtl15CmtDateTimeRange())
            range = days;
    }
    return MetaConfigWriter(*m_context->destinationArchive()).writeTimeRange(range);
}

} // namespace Vtl15
