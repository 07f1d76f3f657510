/*
 * Walks the given measurement points over one link and, where a norm file is wanted, writes it,
 * fetches it again and compares the two. prepare() of the base class first moves the link to the
 * root. Each point is then one round trip into its folder and back to the parent, and cleanUp()
 * finally re-enters the folder that was current before. The transfers act on the link's current
 * folder, so a round has to end in the root before the next one begins. Vtl15CenNormStreamer
 * decides whether a point gets a file and builds its bytes, from the document chosen by the source
 * number.
 */
#include "Vtl15CenNormUploader.h"

#include "NormsLogging.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15IefFileOperations.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The transfers run synchronously on this thread, so a progress display repaints only when pending
// events are processed here. Other pending events are delivered too, so their handlers can run in
// the middle of an upload.
void step(Vtl15CegProgress* progress)
{
    if (progress != nullptr)
        progress->slotIncrement();
    QCoreApplication::processEvents();
}

} // namespace

Vtl15CenNormUploader::Vtl15CenNormUploader(Vtl15IenNormDocuments& documents, quint32 blockSizeBytes,
                                           const NormTracker& tracker)
    : Vtl15IenNormLoader(documents, blockSizeBytes)
    , m_tracker(tracker)
{
}

int Vtl15CenNormUploader::progressSteps(const Vtl15ImgDirTreeLayout* layout)
{
    // Matches the three step() calls of one round in upload(): 8 points give 24. The count covers
    // the whole layout, so an upload of a shorter point list uses fewer steps.
    return layout == nullptr ? 0 : kStepsPerPoint * layout->measurementPoints().size();
}

Status Vtl15CenNormUploader::upload(Vtl15IefFileOperations& files,
                                    const Vtl15ImgDirTreeLayout* layout,
                                    const QList<Vtl15CmgMeasurementPointNumber>& points,
                                    Vtl15CegProgress* progress, bool fromAnalyzer)
{
    QString remembered;
    Status status = prepare(files, layout, remembered);
    if (status != Status_Ok) {
        qWarning().noquote() << "operation 'prepare' failed. status: " << statusToString(status);
        return status;
    }
    const int source =
        fromAnalyzer ? Vtl15CenNormStreamer::kSourceAnalyzer : Vtl15CenNormStreamer::kSourceLocal;
    // One name serves all points; the folder entered before the transfer tells the files apart.
    const Vtl15CmsR26FileName normFile =
        Vtl15IefFileOperations::fileNameOf(Vtl15ImgDirTreeLayout::normConfigFileName());
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        // Dereferencing layout relies on prepare(), which has already turned a null layout away.
        status = changeInto(files, *layout, point);
        if (status != Status_Ok)
            return status;
        step(progress);
        // A norm file kept over a format goes back to its point whatever the document says of
        // the point's EN 50160 recording: it was the analyzer's, and the format is not meant to
        // lose it.
        const bool restored = fromAnalyzer && Vtl15CenNormStreamer::isBackupActive()
            && !Vtl15CenNormStreamer::backedUpDefinition(point).isEmpty();
        if (restored || Vtl15CenNormStreamer::isEn50160EnabledAt(point, source, documents())) {
            QByteArray stream;
            status = Vtl15CenNormStreamer::buildNormPayload(stream, point, source, documents(),
                                                            m_tracker);
            if (status != Status_Ok) {
                qWarning() << "unable to create norm stream";
                return status;
            }
            QBuffer sent(&stream);
            status = files.filePut(normFile, sent, blockSizeBytes());
            if (status != Status_Ok) {
                qWarning().noquote() << "unable to put file. status: " << statusToString(status);
                return status;
            }
            // A buffer of its own, so that the comparison sees what the link returned and not the
            // bytes that were sent.
            QByteArray readBack;
            QBuffer received(&readBack);
            status = files.fileGet(normFile, received, blockSizeBytes());
            if (status != Status_Ok) {
                qWarning().noquote() << "unable to get file. status: " << statusToString(status);
                return status;
            }
            // The comparison covers length as well as content, so a shortened file counts as a
            // mismatch.
            if (readBack != stream) {
                qWarning() << "file contents mismatch";
                return Status_OperationError;
            }
            qCDebug(lcNormStreamer)
                << "Norm file uploaded successfully for point:" << point.number();
        }
        // Counted for a skipped point too, which keeps every completed round at three steps.
        step(progress);
        status = changeToParent(files);
        if (status != Status_Ok)
            return status;
        step(progress);
    }
    // Its status becomes the result: an upload whose files all arrived still reports a failed
    // return to the remembered folder.
    status = cleanUp(files, remembered);
    if (status != Status_Ok)
        qWarning().noquote() << "clean-up operation failed. status: " << statusToString(status);
    return status;
}

} // namespace Vtl15
