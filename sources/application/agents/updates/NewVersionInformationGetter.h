#pragma once

#include "Vtl15CmgVersion.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

namespace Updates {

// The version list of the update server ("Vtl_UPDATES"): its first record's first field is the
// newest program version, its second record's first field the installer's URL and its second
// field the installer's MD5 digest (lower-case hexadecimal). The constructor downloads and reads
// it (bounded by kDownloadTimeoutMs); it blocks its thread, so the start-up runs it on a worker.
class NewVersionInformationGetter
{
public:
    NewVersionInformationGetter();
    // Reads a list already at hand (no download).
    explicit NewVersionInformationGetter(const QByteArray& listText);
    virtual ~NewVersionInformationGetter() = default;

    // version is not 0.0.0.
    bool isValid() const;
    Vtl15::Vtl15CmgVersion version() const { return m_version; }
    QUrl installerUrl() const { return m_installerUrl; }
    // Empty when the list gives none; an installer without a digest is never started.
    QByteArray installerMd5() const { return m_installerMd5; }

private:
    void read(const QByteArray& listText);

    Vtl15::Vtl15CmgVersion m_version;
    QUrl m_installerUrl;
    QByteArray m_installerMd5;
};

} // namespace Updates
