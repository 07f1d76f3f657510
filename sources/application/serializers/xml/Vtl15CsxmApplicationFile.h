#pragma once

#include "Vtl15CsxmApplication.h"

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CpcTariffs;

// Keeps the program configuration file "DefaultUser.config" on disk: where it is read and written,
// loading with the factory settings as fall-back, and saving with a modified mark. A file that is
// there but cannot be read as a configuration is kept aside under another name before anything
// can be written over it. GUI thread; binds the objects of Vtl15CsxmApplication::Groups.
class Vtl15CsxmApplicationFile final
{
public:
    // The file's name with its leading "/".
    static QString fileName();
    // The folder under the home folder read when the writable folder holds no file yet.
    static QString legacyFolderName();
    // Suffix of a file kept aside, followed by a time stamp.
    static QString keptAsideSuffix();

    // defaultTariffs: the built-in tariffs (of the tariffs tracker); not owned, may be null (then
    // the configuration's own tariffs stay in such cases).
    Vtl15CsxmApplicationFile(const Vtl15CsxmApplication::Groups& groups,
                             const Vtl15CpcTariffs* defaultTariffs);

    // The per-user writable configuration folder's file when it exists, else the one under
    // "/.Vantrel 3" in the home folder.
    static QString readPath();
    // Always the per-user writable configuration folder's file.
    static QString writePath();

    // Reads the file into the groups. Status_Ok when it was read; on any other status the factory
    // settings are in place, logged with "couldn't load user settings, loading factory settings
    // instead". A file that exists but cannot be opened or is no readable configuration is first
    // kept aside with keptAsideSuffix() and a time stamp and noted for the user to be told
    // (keepUnreadableUserFile: renamed, or copied where the folder refuses; a copy of its bytes
    // kept before is named instead and not told again; keptAsidePath() tells where). While the
    // shared user files are read-only it is left where it is. When the text holds no tariffs
    // element, the default tariffs replace the configuration's. Clears the modified mark when the
    // file was read.
    Status load(const QString& path);
    // Writes the whole file (created with its folder when missing) so that a failure leaves the
    // old file whole. Status_Ok clears the modified mark; a failure is logged, returned and keeps
    // the mark. An unreadable file that could not be kept aside is not written over
    // (Status_AccessDenied).
    Status save(const QString& path);

    // Puts the factory settings in place: default configuration with the default tariffs, default
    // live mode, report header and export options; the media settings stay.
    void applyFactorySettings();

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // Where the last load put a file it could not read; empty when it kept none aside.
    QString keptAsidePath() const { return m_keptAsidePath; }
    // The document version the last successful load found.
    int documentVersion() const { return m_documentVersion; }

private:
    // Keeps the file that was not read aside (keepUnreadableUserFile), logged.
    void keepAside(const QString& path);

    Vtl15CsxmApplication::Groups m_groups;
    const Vtl15CpcTariffs* m_defaultTariffs = nullptr;
    bool m_modified = false;
    QString m_keptAsidePath;
    int m_documentVersion = 0;
};

} // namespace Vtl15
