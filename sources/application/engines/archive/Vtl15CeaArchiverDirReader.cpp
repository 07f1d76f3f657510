#include "Vtl15CeaArchiverDirReader.h"

#include "ArchiveEntryPaths.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

void listFiles(const QString& folder, const QString& prefix, QStringList& names)
{
    // One read of the folder: its files in the order it lists them, then its folders (links to
    // folders left out), each told apart by the type the listing gives.
    QStringList folders;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (!info.isSymLink())
                folders << info.fileName();
        } else if (info.isFile()) {
            names << prefix + info.fileName();
        }
    }
    for (const QString& sub : qAsConst(folders))
        listFiles(folder + QLatin1Char('/') + sub, prefix + sub + QLatin1Char('/'), names);
}

} // namespace

Status Vtl15CeaArchiverDirReader::open(const QString& path)
{
    m_root = QFileInfo(path).absoluteFilePath();
    return QFileInfo(m_root).isDir() ? Status_Ok : Status_NotFound;
}

QStringList Vtl15CeaArchiverDirReader::entryNames() const
{
    QStringList names;
    if (!m_root.isEmpty() && QFileInfo(m_root).isDir())
        listFiles(m_root, QString(), names);
    return names;
}

Status Vtl15CeaArchiverDirReader::entry(const QString& name, IedDataStoragePtr& storage) const
{
    storage.reset();
    if (m_root.isEmpty() || !isContainedEntryPath(name))
        return Status_NotFound;
    const QString path = m_root + QLatin1Char('/') + name;
    // Opened straight away, for reading only: a missing file or a folder does not open (the
    // file system is asked what it is only then), and nothing is ever created.
    auto file = QSharedPointer<CedSharedFile>::create(path);
    if (!file->open(QIODevice::ReadOnly)) {
        if (!QFileInfo(path).isFile())
            return Status_NotFound;
        qWarning() << "Unable to open file" << path;
        return Status_OpenError;
    }
    const quint64 size = quint64(std::max<qint64>(0, file->size()));
    storage = QSharedPointer<CedSubFileDataStorage>::create(std::move(file), 0, size, name);
    return Status_Ok;
}

Status Vtl15CeaArchiverDirReader::entrySize(const QString& name, quint64& size) const
{
    size = 0;
    if (m_root.isEmpty() || !isContainedEntryPath(name))
        return Status_NotFound;
    const QFileInfo file(m_root + QLatin1Char('/') + name);
    if (!file.isFile())
        return Status_NotFound;
    if (!file.isReadable())
        return Status_OpenError;
    size = quint64(file.size());
    return Status_Ok;
}

} // namespace Vtl15
