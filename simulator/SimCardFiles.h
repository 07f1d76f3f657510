#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl {

// The file system an analyzer shows over its link: the card folder, a current directory inside it
// ("/" is the root, "/POINT1" a point folder, as the directory records hold them) and the files being written. Names are 8.3 names of
// the current directory; nothing ever reaches outside the card folder. Results are the
// analyzer's verdicts: true for done, false for an operation error.
class SimCardFiles
{
public:
    struct Entry
    {
        QString name;
        QString extension;
        quint32 size = 0;
        qint64 modifiedSecs = 0;
        bool folder = false;
    };

    // An empty folder is a card that is not there: every operation fails.
    void setRoot(const QString& folder);
    bool hasCard() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }

    // "/" or "/POINT1".
    QString currentDirectory() const;
    // Back to the root, as after the analyzer starts a session.
    void changeToRoot() { m_current.clear(); }
    // A folder name of the current directory, ".." or "\" (blanks around it are ignored).
    bool changeDirectory(const QString& name);
    QList<Entry> list() const;
    bool create(const QString& fileName);
    // A file, or a folder once it is empty.
    bool remove(const QString& fileName);
    // Up to size bytes from offset; false for a missing file or an offset past its end.
    bool read(const QString& fileName, quint32 offset, quint32 size, QByteArray* data) const;
    bool write(const QString& fileName, quint32 offset, const QByteArray& data);
    bool close(const QString& fileName);
    // Removes every file of the point folders, keeping the folders.
    bool format();

private:
    // The absolute path of a plain file name in the current directory; empty when the name is
    // not one (separators, "..", empty).
    QString pathOf(const QString& fileName) const;

    QString m_root;
    // Below the root, with "/" separators; empty at the root.
    QString m_current;
};

} // namespace Vtl
