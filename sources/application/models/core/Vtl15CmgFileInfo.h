#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QFileInfo;

namespace Vtl15 {

// One entry of a directory listing, from an analyzer's protocol or from its memory card read as a
// local drive: its type, its "/"-separated path and its size in bytes (for a directory the total
// of every file below it). The path is taken as given; nothing here validates or resolves it.
class Vtl15CmgFileInfo
{
public:
    enum Type : qint32 {
        Type_File = 0,
        Type_Directory = 1,
        Type_Other = 2
    };

    Vtl15CmgFileInfo() = default;
    // An entry of this type with an empty path and size 0.
    explicit Vtl15CmgFileInfo(qint32 type);
    // A local entry: the path is "/" followed by the entry's path relative to rootDirectory; a
    // directory's size is the directory size of its contents.
    Vtl15CmgFileInfo(const QFileInfo& fileInfo, const QString& rootDirectory);
    Vtl15CmgFileInfo(const Vtl15CmgFileInfo&) = default;
    Vtl15CmgFileInfo& operator=(const Vtl15CmgFileInfo&) = default;
    virtual ~Vtl15CmgFileInfo() = default;

    qint32 type() const { return m_type; }
    bool isFile() const { return m_type == Type_File; }
    bool isDirectory() const { return m_type == Type_Directory; }

    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    qint64 size() const { return m_size; }
    void setSize(qint64 size) { m_size = size; }

    // The last component of the path, and the path without it.
    QString fileName() const;
    QString directory() const;

    // Listing order: a directory sorts by its own path, any other entry by its directory; equal
    // keys fall back to the full paths. So a directory comes right before the entries it holds.
    static bool lessThan(const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b, bool ascending);

    friend bool operator==(const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b)
    {
        return a.m_type == b.m_type && a.m_path == b.m_path && a.m_size == b.m_size;
    }
    friend bool operator!=(const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b)
    {
        return !(a == b);
    }
    friend bool operator<(const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b)
    {
        return lessThan(a, b, true);
    }

private:
    QString sortKey() const;

    qint32 m_type = Type_Other;
    QString m_path;
    qint64 m_size = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgFileInfo)
