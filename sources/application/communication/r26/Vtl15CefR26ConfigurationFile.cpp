/*
 * Reads one point's configuration file from a card opened as a drive. The layout gives the path;
 * the bytes then pass the CRC check, the deserializer and the comparison of point numbers, in that
 * order. The first step that fails is logged and ends the call with its own status.
 */
#include "Vtl15CefR26ConfigurationFile.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Vtl15 {

namespace {

constexpr int kCrcBytes = 2;

} // namespace

Status Vtl15CefR26ConfigurationFile::read(Vtl15CmsR26MeasurementPoint& record,
                                          const Vtl15CmgMeasurementPointNumber& point,
                                          const QString& rootPath,
                                          const Vtl15ImgDirTreeLayout& layout)
{
    const QDir directory(rootPath + QLatin1Char('/') + layout.pointFolderPrefix()
                         + layout.pointFolder(point));
    QFile file(directory.absoluteFilePath(layout.pointDataFileName(point)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "unable to open file" << file.fileName() << "error:" << file.errorString();
        return Status_ReadError;
    }
    const QByteArray bytes = file.readAll();
    // The length is tested first: a file of 0 or 1 bytes has no complete CRC, and right(2) would
    // return just what is there.
    if (bytes.size() < kCrcBytes
        || !Vtl15CmgR26CrcCalculator().verify(bytes, bytes.right(kCrcBytes))) {
        qWarning() << "invalid file crc:" << file.fileName();
        return Status_CrcInvalid;
    }

    Vtl15CmsR26MeasurementPointNumbered decoded;
    // The codec gets the body alone: a file of 990 bytes leaves 988 once the two CRC bytes are cut
    // off.
    const Status status = Vtl15CssR26msMeasurementPointNumbered_Entire(&decoded).deserialize(
        bytes.left(bytes.size() - kCrcBytes));
    if (status != Status_Ok) {
        qWarning() << "unable to deserialize configuration file:" << statusToString(status);
        return status;
    }
    // A file copied from another point's folder can pass the CRC and the codec, so the number
    // stored inside it is what ties it to the point.
    if (decoded.pointNumber().index() != point.index()) {
        qWarning() << "invalid point number."
                   << "a:" << decoded.pointNumber().index() << "e:" << point.index()
                   << "status:" << statusToString(Status_NoMatch);
        return Status_NoMatch;
    }
    record = decoded.measurementPoint();
    return Status_Ok;
}

} // namespace Vtl15
