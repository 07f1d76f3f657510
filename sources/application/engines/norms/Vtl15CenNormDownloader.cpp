/*
 * Walks the points of a layout and passes each norm file it finds to
 * Vtl15CenNormStreamer::storeNormPayload, which writes the norm name into the documents.
 * download() works over a link: prepare, then for each point enter the folder, check, fetch, store
 * and go back up, and finally clean up. loadFromFolder() shares the store step but opens files by
 * absolute path, so it changes no folder and needs no preparation. In both, norms stored before a
 * failure stay in the documents.
 */
#include "Vtl15CenNormDownloader.h"

#include "Vtl15CenNormStreamer.h"
#include "Vtl15IefFileOperations.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QBuffer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Vtl15 {

Status Vtl15CenNormDownloader::download(Vtl15IefFileOperations& files,
                                        const Vtl15ImgDirTreeLayout* layout,
                                        QList<Vtl15CmgMeasurementPointNumber>& missingPoints,
                                        bool fromAnalyzer)
{
    QString remembered;
    Status status = prepare(files, layout, remembered);
    if (status != Status_Ok) {
        qWarning().noquote() << "operation 'prepare' failed. status: " << statusToString(status);
        return status;
    }
    // Cleared only once prepare has succeeded, so a failed preparation leaves the caller's list as
    // it was.
    missingPoints.clear();
    const Vtl15CmsR26FileName normFile =
        Vtl15IefFileOperations::fileNameOf(Vtl15ImgDirTreeLayout::normConfigFileName());
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        status = changeInto(files, *layout, point);
        if (status != Status_Ok)
            return status;
        bool exists = false;
        // The status tells whether the question could be answered, and exists holds the answer: an
        // absent file is a normal result, a failed check ends the download.
        status = files.fileExists(normFile, exists);
        if (status != Status_Ok) {
            qWarning().noquote() << "unable to check if file exists. status: "
                                 << statusToString(status);
            return status;
        }
        if (exists) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            status = files.fileGet(normFile, buffer, blockSizeBytes());
            if (status != Status_Ok) {
                qWarning().noquote() << "unable to get file. status: " << statusToString(status);
                return status;
            }
            status =
                Vtl15CenNormStreamer::storeNormPayload(bytes, point, fromAnalyzer, documents());
            if (status != Status_Ok) {
                qWarning() << "unable to read norm from stream";
                return status;
            }
        } else {
            missingPoints.append(point);
        }
        // Undoes changeInto, so that the next point's folder is entered from the same starting
        // folder; points without a file need this step too.
        status = changeToParent(files);
        if (status != Status_Ok)
            return status;
    }
    // A failure here becomes the result of the whole download, although every norm found has
    // already been stored.
    status = cleanUp(files, remembered);
    if (status != Status_Ok)
        qWarning().noquote() << "operation 'clean-up' failed. status: " << statusToString(status);
    return status;
}

Status Vtl15CenNormDownloader::loadFromFolder(const QString& rootPath,
                                              const Vtl15ImgDirTreeLayout* layout,
                                              QList<Vtl15CmgMeasurementPointNumber>& missingPoints,
                                              bool fromAnalyzer)
{
    if (layout == nullptr) {
        qWarning() << "dir specs cannot be NULL";
        return Status_ArgumentInvalid;
    }
    missingPoints.clear();
    const QDir root(rootPath);
    for (const Vtl15CmgMeasurementPointNumber& point : layout->measurementPoints()) {
        const QString path = root.absoluteFilePath(QStringLiteral("%1/%2").arg(
            layout->pointFolder(point), Vtl15ImgDirTreeLayout::normConfigFileName()));
        QFile file(path);
        if (!file.exists()) {
            missingPoints.append(point);
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "unable to open norm file";
            return Status_ReadError;
        }
        const QByteArray bytes = file.readAll();
        // readAll reports no error of its own; a byte count below the file size is what reveals a
        // read that stopped early.
        if (bytes.size() != file.size()) {
            qWarning() << "unable to read from file";
            return Status_ReadError;
        }
        const Status status =
            Vtl15CenNormStreamer::storeNormPayload(bytes, point, fromAnalyzer, documents());
        if (status != Status_Ok) {
            qWarning() << "unable to read norm from stream";
            return status;
        }
    }
    return Status_Ok;
}

} // namespace Vtl15
