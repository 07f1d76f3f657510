#include "KeptAsideFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

namespace Vtl15 {
namespace {

const QString kTimeStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// Copies kept within the same millisecond get a number after the stamp; this many are tried.
constexpr int kMaxSameStampCopies = 100;

QByteArray contentOf(const QString& path, bool* read)
{
    QFile file(path);
    *read = file.open(QIODevice::ReadOnly);
    if (!*read)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    *read = file.error() == QFileDevice::NoError;
    return bytes;
}

// A copy of the file's very bytes kept beside it before; empty when there is none (or the file
// itself cannot be read, which a rename does not need).
QString earlierCopy(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QStringList copies =
        folder.entryList({info.fileName() + keptAsideSuffix() + QLatin1Char('*')},
                         QDir::Files | QDir::Hidden, QDir::Name);
    bool read = false;
    QByteArray bytes;
    for (const QString& name : copies) {
        const QString copy = folder.filePath(name);
        // Only a copy of the same size is worth reading.
        if (QFileInfo(copy).size() != info.size())
            continue;
        if (!read) {
            bytes = contentOf(path, &read);
            if (!read)
                return QString();
        }
        bool copyRead = false;
        if (contentOf(copy, &copyRead) == bytes && copyRead)
            return copy;
    }
    return QString();
}

} // namespace

QString keptAsideSuffix()
{
    return QStringLiteral(".broken-");
}

Status keepFileAside(const QString& path, KeptAsideFile* kept)
{
    const QString earlier = earlierCopy(path);
    if (!earlier.isEmpty()) {
        kept->copy = earlier;
        kept->isNew = false;
        return Status_Ok;
    }
    // The stamp in ASCII digits whatever the system locale.
    const QString stamped = path + keptAsideSuffix()
        + QLocale::c().toString(QDateTime::currentDateTimeUtc(), kTimeStampFormat);
    for (int i = 0; i < kMaxSameStampCopies; ++i) {
        const QString copy = i == 0 ? stamped : stamped + QLatin1Char('-') + QString::number(i);
        if (QFileInfo::exists(copy))
            continue;
        // A copy will do where the folder refuses the rename.
        if (QFile::rename(path, copy) || QFile::copy(path, copy)) {
            kept->copy = copy;
            kept->isNew = true;
            return Status_Ok;
        }
        break;
    }
    return Status_WriteError;
}

} // namespace Vtl15
