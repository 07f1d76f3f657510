#include "Vtl15CefR35IdentificationFile.h"

#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecAES.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Vtl15 {

namespace {

// An identification file is a few blocks; anything far larger is no identification file and is
// not read into memory.
constexpr qint64 kLargestFileBytes = 4096;
constexpr qint64 kCipherBlockBytes = 16;

} // namespace

QByteArray Vtl15CefR35IdentificationFile::identificationPrefix() const
{
    return QByteArrayLiteral("OQT-R35");
}

QString Vtl15CefR35IdentificationFile::relativePath(const Vtl15ImgDirTreeLayout& layout) const
{
    return layout.identityFileName();
}

Status Vtl15CefR35IdentificationFile::decodedFile(const QString& directory, const QString& fileName,
                                                  QByteArray& bytes, bool logDecodeFailure) const
{
    QFile file(QDir(directory).absoluteFilePath(fileName));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFileBytes)
        return Status_ReadError;
    QByteArray data = file.readAll();
    const Status decoded = Vtl15CecAES(storedAnalyzerKey()).decode(data);
    if (decoded != Status_Ok) {
        if (logDecodeFailure)
            qWarning().noquote() << "unable to decode data:" << statusToString(decoded);
        return decoded;
    }
    bytes = data;
    return Status_Ok;
}

int Vtl15CefR35IdentificationFile::decodedSizeBytes() const
{
    return Vtl15CssR35msIdentificationFile_Entire::kSizeBytes;
}

bool Vtl15CefR35IdentificationFile::isForeignLayout(const QString& directory,
                                                    const QString& fileName, qint64& size) const
{
    const QFileInfo info(QDir(directory).absoluteFilePath(fileName));
    if (!info.isFile())
        return false;
    size = info.size();
    // Decoding works on whole blocks: another length is no file of an analyzer, without asking
    // the decoder (which would complain on every scan).
    if (size % kCipherBlockBytes != 0 || size > kLargestFileBytes)
        return true;
    QByteArray bytes;
    return decodedFile(directory, fileName, bytes, false) != Status_Ok
        || bytes.size() != decodedSizeBytes();
}

bool Vtl15CefR35IdentificationFile::matches(const QString& directory, const QString& fileName) const
{
    QByteArray bytes;
    return decodedFile(directory, fileName, bytes, false) == Status_Ok
        && bytes.startsWith(identificationPrefix());
}

Status Vtl15CefR35IdentificationFile::read(Vtl15CmsR35IdentificationFile& record,
                                           const QString& directory,
                                           const Vtl15ImgDirTreeLayout& layout) const
{
    QByteArray bytes;
    const Status readStatus = decodedFile(directory, relativePath(layout), bytes, true);
    if (readStatus != Status_Ok) {
        qWarning().noquote() << "unable to read identification file:" << statusToString(readStatus);
        return readStatus;
    }
    Vtl15CmsR35IdentificationFile decoded;
    const Status decodedStatus =
        Vtl15CssR35msIdentificationFile_Entire(&decoded).deserialize(bytes);
    if (decodedStatus != Status_Ok) {
        qWarning().noquote() << "unable to deserialize identification file:"
                             << statusToString(decodedStatus);
        return decodedStatus;
    }
    record = decoded;
    return Status_Ok;
}

} // namespace Vtl15
