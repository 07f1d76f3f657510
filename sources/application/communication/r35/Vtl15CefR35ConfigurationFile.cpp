#include "Vtl15CefR35ConfigurationFile.h"

#include "PQCFrameInterpreter.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <stdexcept>

namespace Vtl15 {

namespace {

constexpr int kCrcBytes = 2;

} // namespace

Status Vtl15CefR35ConfigurationFile::deserializePoint(Vtl15CmsR35MeasurementPoint& record,
                                                      const QByteArray& body)
{
    try {
        return Vtl::PQCFrameInterpreter(&record).deserialize(body);
    } catch (const std::out_of_range&) {
        // A frame revision the interpreter does not read: the first point layout.
    }
    const Status decoded = Vtl15CssR35msMeasurementPoint_Entire(&record).deserialize(body);
    if (decoded != Status_Ok)
        qWarning() << "unable to deserialize measurement point:" << statusToString(decoded);
    return decoded;
}

Status Vtl15CefR35ConfigurationFile::readConfigurationFile(
    Vtl15CmsR35MeasurementPoint& record, const Vtl15CmgMeasurementPointNumber& point,
    const QString& basePath, const Vtl15ImgDirTreeLayout& layout)
{
    const QDir directory(basePath + QLatin1Char('/') + layout.pointFolderPrefix()
                         + layout.pointFolder(point));
    QFile file(directory.absoluteFilePath(layout.pointDataFileName(point)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "unable to open file" << file.fileName() << "error:" << file.errorString();
        return Status_ReadError;
    }
    const QByteArray bytes = file.readAll();
    const Vtl15CmgR35CrcCalculator crc;
    if (bytes.size() < kCrcBytes
        || crc.calculate(bytes.left(bytes.size() - kCrcBytes)) != bytes.right(kCrcBytes)) {
        qWarning() << "invalid file crc:" << file.fileName();
        return Status_CrcInvalid;
    }

    Vtl15CmsR35MeasurementPoint decoded;
    const Status status = deserializePoint(decoded, bytes.left(bytes.size() - kCrcBytes));
    if (status != Status_Ok) {
        qWarning() << "unable to deserialize configuration file:" << statusToString(status);
        return status;
    }
    if (decoded.pointNumber().index() != point.index()) {
        qWarning() << "invalid point number."
                   << "a:" << decoded.pointNumber().number() << "e:" << point.index()
                   << "status:" << statusToString(Status_NoMatch);
        return Status_NoMatch;
    }
    record = decoded;
    return Status_Ok;
}

} // namespace Vtl15
