#include "Vtl15CefR35IdentificationFile.h"

#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Vtl15 {

QByteArray Vtl15CefR35IdentificationFile::decodedBytes(const QString& drivePath,
                                                       const QString& relativePath,
                                                       Status& status) const
{
    QFile file(QDir(drivePath).filePath(relativePath));
    if (!file.exists()) {
        status = Status_NotFound;
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        status = Status_ReadError;
        return QByteArray();
    }
    // One byte more than the file may hold tells an oversized file from a whole one.
    QByteArray bytes = file.read(kFileSizeBytes + 1);
    if (bytes.size() != kFileSizeBytes) {
        status = Status_SizeInvalid;
        return QByteArray();
    }
    const QByteArray key = storedAnalyzerKey();
    Vtl15CecCryptoController crypto;
    if (key.isEmpty()
        || !crypto.setKey(reinterpret_cast<const quint8*>(key.constData()), key.size())) {
        status = Status_NotSet;
        return QByteArray();
    }
    if (crypto.decryptBlocks(reinterpret_cast<quint8*>(bytes.data()), size_t(bytes.size()))
        != Vtl15CecCryptoController::DecryptError_None) {
        status = Status_ArgumentInvalid;
        return QByteArray();
    }
    status = Status_Ok;
    return bytes;
}

Status Vtl15CefR35IdentificationFile::read(const QString& drivePath, const QString& relativePath,
                                           Vtl15CmsR35IdentificationFile& record) const
{
    Status status = Status_Ok;
    const QByteArray bytes = decodedBytes(drivePath, relativePath, status);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR35IdentificationFile decoded;
    status = Vtl15CssR35msIdentificationFile_Entire(&decoded).deserialize(bytes);
    if (status != Status_Ok)
        return status;
    record = decoded;
    return Status_Ok;
}

bool Vtl15CefR35IdentificationFile::belongsTo(const QString& drivePath, const QString& relativePath,
                                              const QString& modelTag) const
{
    Status status = Status_Ok;
    const QByteArray bytes = decodedBytes(drivePath, relativePath, status);
    return status == Status_Ok && !modelTag.isEmpty() && bytes.startsWith(modelTag.toLatin1());
}

} // namespace Vtl15
