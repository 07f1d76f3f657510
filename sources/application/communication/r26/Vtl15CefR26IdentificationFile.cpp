/*
 * Opens a card's identification file and offers it in three forms: the decoded bytes, a yes or no
 * on the model tag, and the deserialized record. decodedContent() does the opening, the size check
 * and the decoding for the other two. Nothing is kept between calls, so each one reads the file
 * again.
 */
#include "Vtl15CefR26IdentificationFile.h"

#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecAES.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Vtl15 {

namespace {

// An identification file is a few blocks; anything far larger is no identification file and is
// not read into memory.
constexpr qint64 kLargestFileBytes = 4096;

} // namespace

QByteArray Vtl15CefR26IdentificationFile::modelTag()
{
    return QByteArrayLiteral("OQT-R26");
}

Status Vtl15CefR26IdentificationFile::decodedContent(const QString& folder, const QString& fileName,
                                                     QByteArray& bytes, bool quiet)
{
    QFile file(QDir(folder).absoluteFilePath(fileName));
    // The size is checked before readAll(): a file of 4096 bytes is still read, one of 4097 gives
    // Status_ReadError.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFileBytes)
        return Status_ReadError;
    QByteArray data = file.readAll();
    // decode() works in place: data holds the coded bytes before the call and the decoded ones
    // after it. The caller's bytes are assigned only once that has succeeded.
    const Status decoded = Vtl15CecAES(storedAnalyzerKey()).decode(data);
    if (decoded != Status_Ok) {
        if (!quiet)
            qWarning().noquote() << "unable to decode data:" << statusToString(decoded);
        return decoded;
    }
    bytes = data;
    return Status_Ok;
}

bool Vtl15CefR26IdentificationFile::isOwnFile(const QString& folder, const QString& fileName)
{
    QByteArray bytes;
    // Quiet, because a file that does not decode is an ordinary "no" here and not worth a warning.
    return decodedContent(folder, fileName, bytes, true) == Status_Ok
        && bytes.startsWith(modelTag());
}

Status Vtl15CefR26IdentificationFile::read(Vtl15CmsR26IdentificationFile& record,
                                           const QString& folder,
                                           const Vtl15ImgDirTreeLayout& layout)
{
    QByteArray bytes;
    const QString name = layout.identityFileName();
    Status status = decodedContent(folder, name, bytes, false);
    if (status != Status_Ok) {
        // For a file that cannot be opened or is too large this is the only message; a decoding
        // failure has already logged its status.
        qWarning().noquote() << "unable to read identification file:" << name;
        return status;
    }
    Vtl15CmsR26IdentificationFile decoded;
    status = Vtl15CssR26msIdentificationFile_Entire(&decoded).deserialize(bytes);
    if (status != Status_Ok) {
        qWarning().noquote() << "unable to deserialize identification file:" << name;
        return status;
    }
    record = decoded;
    return Status_Ok;
}

} // namespace Vtl15
