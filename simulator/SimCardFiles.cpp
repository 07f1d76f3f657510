#include "SimCardFiles.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Vtl {

namespace {

const QString kRoot = QStringLiteral("\\");
// The current directory as the directory records hold it: "/" separators.
const QString kRecordRoot = QStringLiteral("/");
const QString kParent = QStringLiteral("..");

// The extension a folder's directory entry carries.
const QLatin1String kFolderExtension("DIR");

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != kParent
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

void SimCardFiles::setRoot(const QString& folder)
{
    m_root = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    m_current.clear();
}

QString SimCardFiles::currentDirectory() const
{
    return kRecordRoot + m_current;
}

bool SimCardFiles::changeDirectory(const QString& name)
{
    if (!hasCard())
        return false;
    const QString trimmed = name.trimmed();
    if (trimmed == kRoot) {
        m_current.clear();
        return true;
    }
    if (trimmed == kParent) {
        if (m_current.isEmpty())
            return false;
        m_current = m_current.section(QLatin1Char('/'), 0, -2);
        return true;
    }
    if (!isPlainName(trimmed))
        return false;
    // Card names are case-insensitive, as on a FAT card.
    QDir dir(QDir(m_root).filePath(m_current));
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(trimmed, Qt::CaseInsensitive) == 0) {
            m_current = m_current.isEmpty() ? entry : m_current + QLatin1Char('/') + entry;
            return true;
        }
    }
    return false;
}

QList<SimCardFiles::Entry> SimCardFiles::list() const
{
    QList<Entry> entries;
    if (!hasCard())
        return entries;
    const QDir dir(QDir(m_root).filePath(m_current));
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Entry entry;
        entry.name = info.completeBaseName();
        entry.extension = info.suffix();
        entry.size = quint32(qMin<qint64>(info.size(), 0xFFFFFFFFll));
        entry.modifiedSecs = info.lastModified().toSecsSinceEpoch();
        entry.folder = info.isDir();
        entries << entry;
    }
    return entries;
}

QString SimCardFiles::pathOf(const QString& fileName) const
{
    const QString name = fileName.trimmed();
    if (!hasCard() || !isPlainName(name))
        return QString();
    const QDir dir(QDir(m_root).filePath(m_current));
    // The name as asked is the usual case, and a card holds no two names that differ in case
    // only: the folder is listed only for a name in another case. A download asks for a name
    // once per block.
    const QString asked = dir.filePath(name);
    if (QFileInfo(asked).isFile())
        return asked;
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

bool SimCardFiles::create(const QString& fileName)
{
    const QString path = pathOf(fileName);
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool SimCardFiles::remove(const QString& fileName)
{
    const QString path = pathOf(fileName);
    if (path.isEmpty())
        return false;
    // A folder is listed, and so named back, with the extension "DIR"; it goes as the analyzer
    // removes one: only once it is empty.
    const QFileInfo entry(path);
    const QString folder =
        entry.suffix().compare(kFolderExtension, Qt::CaseInsensitive) == 0 && !entry.exists()
        ? entry.path() + QLatin1Char('/') + entry.completeBaseName()
        : path;
    if (QFileInfo(folder).isDir())
        return QDir().rmdir(folder);
    return QFile::remove(path);
}

bool SimCardFiles::read(const QString& fileName, quint32 offset, quint32 size,
                        QByteArray* data) const
{
    const QString path = pathOf(fileName);
    QFile file(path);
    // Unbuffered: one block is read, not the block and what a buffer would read ahead.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || qint64(offset) > file.size())
        return false;
    if (!file.seek(offset))
        return false;
    *data = file.read(size);
    return true;
}

bool SimCardFiles::write(const QString& fileName, quint32 offset, const QByteArray& data)
{
    const QString path = pathOf(fileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(offset) && file.write(data) == data.size();
}

bool SimCardFiles::close(const QString& fileName)
{
    const QString path = pathOf(fileName);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool SimCardFiles::format()
{
    if (!hasCard())
        return false;
    bool ok = true;
    QDir root(m_root);
    // Every point's folder is emptied, its recorded days' folders with it; the folders the
    // analyzer keeps its points in stay.
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir point(root.filePath(folder));
        for (const QString& file : point.entryList(QDir::Files))
            ok = point.remove(file) && ok;
        for (const QString& day : point.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ok = QDir(point.filePath(day)).removeRecursively() && ok;
    }
    m_current.clear();
    return ok;
}

} // namespace Vtl
