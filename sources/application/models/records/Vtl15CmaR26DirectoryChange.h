#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// A change of the current directory on an R26 analyzer's card ("FC"): what to do, the directory
// to enter, and the current path the analyzer reports.
class Vtl15CmaR26DirectoryChange
{
public:
    enum Command {
        Command_RootDirectory = 0,
        Command_ParentDirectory = 1,
        Command_Directory = 2,
        Command_CurrentDirectory = 3
    };

    Vtl15CmaR26DirectoryChange() = default;
    Vtl15CmaR26DirectoryChange(const Vtl15CmaR26DirectoryChange&) = default;
    Vtl15CmaR26DirectoryChange& operator=(const Vtl15CmaR26DirectoryChange&) = default;
    virtual ~Vtl15CmaR26DirectoryChange();

    Command command() const { return m_command; }
    void setCommand(Command command) { m_command = command; }
    // The current path as "/DATA/2024"; the root is "/" or empty.
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    // The directory that Command_Directory enters.
    const QString& directory() const { return m_directory; }
    void setDirectory(const QString& directory) { m_directory = directory; }

    void clear();

    friend bool operator==(const Vtl15CmaR26DirectoryChange& a, const Vtl15CmaR26DirectoryChange& b)
    {
        return a.m_command == b.m_command && a.m_path == b.m_path && a.m_directory == b.m_directory;
    }
    friend bool operator!=(const Vtl15CmaR26DirectoryChange& a, const Vtl15CmaR26DirectoryChange& b)
    {
        return !(a == b);
    }

private:
    Command m_command = Command_RootDirectory;
    QString m_path;
    QString m_directory;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26DirectoryChange)
