#include "Vtl15CmgFileInfo.h"

#include "Vtl15DirectorySize.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Vtl15 {

namespace {

// The cluster size with which listed directories are measured.
constexpr qint64 kListingClusterSizeBytes = 4096;

} // namespace

Vtl15CmgFileInfo::Vtl15CmgFileInfo(qint32 type)
    : m_type(type)
{
}

Vtl15CmgFileInfo::Vtl15CmgFileInfo(const QFileInfo& fileInfo, const QString& rootDirectory)
{
    if (fileInfo.isFile())
        m_type = Type_File;
    else if (fileInfo.isDir())
        m_type = Type_Directory;
    else
        m_type = Type_Other;
    m_path = QLatin1Char('/') + QDir(rootDirectory).relativeFilePath(fileInfo.absoluteFilePath());
    m_size = m_type == Type_Directory
        ? directorySize(fileInfo.absoluteFilePath(), kListingClusterSizeBytes)
        : fileInfo.size();
}

QString Vtl15CmgFileInfo::fileName() const
{
    // QFileInfo splits the text only; it does not touch the file system for these two.
    return QFileInfo(m_path).fileName();
}

QString Vtl15CmgFileInfo::directory() const
{
    return QFileInfo(m_path).path();
}

QString Vtl15CmgFileInfo::sortKey() const
{
    return isDirectory() ? m_path : directory();
}

bool Vtl15CmgFileInfo::lessThan(const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b,
                                bool ascending)
{
    QString keyA = a.sortKey();
    QString keyB = b.sortKey();
    if (keyA == keyB) {
        keyA = a.m_path;
        keyB = b.m_path;
    }
    return ascending ? keyA < keyB : keyB < keyA;
}

} // namespace Vtl15
