#include "Vtl15CefR57IdentificationFile.h"

#include "R35FamilyTables.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR57msIdentificationFile_Entire.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>

namespace Vtl15 {

QByteArray Vtl15CefR57IdentificationFile::identificationPrefix() const
{
    return Vtl15::identificationPrefix(QStringLiteral("OQT-R57"));
}

int Vtl15CefR57IdentificationFile::decodedSizeBytes() const
{
    return Vtl15CssR57msIdentificationFile_Entire::kSizeBytes;
}

QString Vtl15CefR57IdentificationFile::relativePath(const Vtl15ImgDirTreeLayout& layout) const
{
    return layout.pointFolderPrefix() + layout.identityFileName();
}

Status Vtl15CefR57IdentificationFile::deserialize(const QByteArray& bytes,
                                                  Vtl15CmsR35IdentificationFile& record) const
{
    return Vtl15CssR57msIdentificationFile_Entire(&record).deserialize(bytes);
}

bool Vtl15CefR57IdentificationFile::matches(const QString& directory, const QString& fileName) const
{
    QByteArray bytes;
    if (decodedFile(directory, fileName, bytes, false) != Status_Ok)
        return false;
    // The block's meter name, not its first bytes: the name begins two bytes into the block, and
    // a model whose name only starts with this one's is another model.
    Vtl15CmsR35IdentificationFile record;
    const QByteArray prefix = identificationPrefix();
    return !prefix.isEmpty() && deserialize(bytes, record) == Status_Ok
        && record.analyzerInfo().meterName() == QString::fromLatin1(prefix);
}

Status Vtl15CefR57IdentificationFile::read(Vtl15CmsR35IdentificationFile& record,
                                           const QString& directory,
                                           const Vtl15ImgDirTreeLayout& layout) const
{
    const QString fileName = relativePath(layout);
    QByteArray bytes;
    const Status readStatus = decodedFile(directory, fileName, bytes, true);
    if (readStatus != Status_Ok) {
        qWarning().noquote() << "unable to read identification file:"
                             << QDir(directory).filePath(fileName);
        qWarning().noquote() << "unable to read identification file:" << statusToString(readStatus);
        return readStatus;
    }
    Vtl15CmsR35IdentificationFile decoded;
    const Status decodedStatus = deserialize(bytes, decoded);
    if (decodedStatus != Status_Ok) {
        qWarning().noquote() << "unable to deserialize identification file:"
                             << statusToString(decodedStatus);
        return decodedStatus;
    }
    record = decoded;
    return Status_Ok;
}

} // namespace Vtl15
