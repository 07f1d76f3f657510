#pragma once

#include "Analyzer.h"
#include "FirmwareEntry.h"
#include "SingleFileDownloader.h"

#include "Vtl15CmgVersion.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>

class QProgressDialog;

namespace Updates {

// What the program knows of each firmware version: where its file lies (on the server, or in the
// firmware directory once downloaded) and its MD5 digest. Stored as the file "firmwares" of the
// firmware directory, records "model name|hardware|version|url|md5". Nothing is held between
// uses: each user loads, changes and saves. Users on different threads (the start-up check, an
// upgrade on the transfer commander's thread) hold fileMutex from load to save, or use update,
// so that neither loses the other's changes.
class FirmwareDatabase
{
public:
    // The fields of a record.
    static constexpr int kDatabaseFields = 5;

    // Empties the database and reads the file (a missing file leaves it empty); records of fewer
    // than five fields are left out. A file that does not read at all is kept aside and leaves
    // the database empty (readRecordFile).
    void load();
    // Writes every record (through QSaveFile, creating the directory); false with the warning
    // "Cannot access firmware directory" when the directory cannot be made, false when the write
    // fails.
    bool save() const;
    // Locks fileMutex, loads, runs change and saves; the result of save.
    static bool update(const std::function<void(FirmwareDatabase&)>& change);
    static QMutex& fileMutex();

    static QString databasePath();

    bool contains(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version) const;
    // The entry; false (entry untouched) without one.
    bool entry(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
               FirmwareEntry& entry) const;
    void set(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version, const QUrl& url,
             const QByteArray& md5);
    // set with the local file URL of the downloader's file in the firmware directory.
    void setLocal(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                  const SingleFileDownloader& downloader, const QByteArray& md5);
    // set with the server's entry; an empty server entry registers nothing.
    void registerRemote(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version);
    // registerRemote for every entry without a url or without an md5.
    void completeMissing();
    // The entries without a url or without an md5.
    QList<QPair<Analyzer, Vtl15::Vtl15CmgVersion>> incompleteEntries() const;

    // The file of the entry in the firmware directory when it exists; empty when it does not; a
    // null text without an entry.
    QString localFile(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version) const;
    bool isDownloaded(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version) const;

    // Runs the download; when it succeeded (and its digest matched) writes the bytes into the
    // firmware directory under the file name of its URL. False otherwise; a digest mismatch is
    // reported as the warning "Downloaded firmware does not match its digest" and nothing is
    // written.
    static bool downloadToDirectory(SingleFileDownloader& downloader);
    // Downloads the entry's URL checked against its md5 into the firmware directory, with a
    // progress dialog; nothing without an entry or without an md5.
    bool downloadFirmware(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                          QProgressDialog* dialog);
    // registerRemote, then the checked download with the progress callback; on success setLocal.
    // False on any failure (no entry, no md5, no server, mismatch).
    bool downloadFirmwareWithProgress(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                                      const SingleFileDownloader::ProgressCallback& progress);

    QByteArray toText() const;
    static FirmwareDatabase fromText(const QByteArray& text);

private:
    bool download(const Analyzer& key, const Vtl15::Vtl15CmgVersion& version,
                  const std::function<void(SingleFileDownloader&)>& prepare);

    QMap<Analyzer, QMap<Vtl15::Vtl15CmgVersion, FirmwareEntry>> m_entries;
};

} // namespace Updates
