#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <optional>

namespace Vtl15 {

// Where the overview of a plot's rows is kept beside an archive, without a byte of the archive
// changed: one file in the user's cache folder per archive and plot (named by the archive's
// canonical path and what the plot reads, the key). The file holds the archive's identity (its
// path and time of change), its size, the key and a checksum of the overview, so that an overview
// of another archive, of the archive before it changed, or a damaged one is found and never
// shown; the overview of the archive's new state replaces it. The folder is kept below a bound:
// the overviews unchanged for longest make room for a new one. Reentrant;
// load and store touch only the file and the overviews held in memory until their files are
// written (hold).
class Vtl15CmstRowOverviewFile
{
public:
    // archivePath: the archive the rows are read from; key: what the plot reads from it (its
    // point, averaging, columns and range), in any stable form; folder: where overviews are kept,
    // at most mostFolderBytes of them together.
    Vtl15CmstRowOverviewFile(const QString& archivePath, const QByteArray& key,
                             const QString& folder = defaultFolder(),
                             qint64 mostFolderBytes = kMostFolderBytes);

    // The most the overviews of a folder take together by default.
    static constexpr qint64 kMostFolderBytes = qint64(256) * 1024 * 1024;

    // The user's cache folder of overviews.
    static QString defaultFolder();
    // The key of a time plot's rows: the point, the averaging, the columns as the reader gives
    // them (value type, averaging and unit), the range and the reference currents of the TDD
    // columns, everything the values drawn depend on.
    static QByteArray plotKey(int point, int averaging,
                              const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                              const Vtl15CmtDateTimeRange& range, double firstCurrent,
                              double secondCurrent);
    // The key of a point's whole table of an averaging, every row of the archive: the point, the
    // averaging and whether its reader is the merged-period one (decorated). Its columns are the
    // series' names the file keeps, none of them one whose values depend on reference currents.
    static QByteArray tableKey(int point, int averaging, bool decorated);
    // The name of a column as a plot's key and a table's series name give it: its value type,
    // averaging and unit as numbers.
    static QByteArray columnKey(const Vtl15CmgValueTypeWithUnit& column);

    // The head of the overview kept for this archive and key (no level loaded: a plot reads
    // only the levels it draws); none when there is no file, or it is of another archive, key or
    // archive state, damaged, or of another layout. With series, the names of the overview's
    // series the file keeps (none for an overview kept without them) are written there.
    std::optional<Vtl15CmstRowOverview> load(QList<QByteArray>* series = nullptr) const;
    // Loads a level of an overview load() answered; false when the file no longer holds that
    // overview or the level's bytes are damaged.
    bool loadLevel(Vtl15CmstRowOverview& overview, int level) const;
    // Keeps the overview, replacing the one kept before (through a save file, so that a reader
    // never sees half of it), with the names of its series when given (one per series, none
    // empty or holding a line end); false, with a warning, when it could not be written, and
    // false when the archive cannot be identified, a level of the overview is not loaded or the
    // names do not fit its series.
    bool store(const Vtl15CmstRowOverview& overview, const QList<QByteArray>& series = {}) const;
    // Keeps the overview in this process's memory for this archive and key, as store() would
    // keep it in its file, until a store() for them ends: meanwhile load() answers it whole
    // (every level loaded) and loadLevel() needs no file, so that an overview whose file is still
    // being written serves the first plot at once. False, keeping nothing, where store() would
    // refuse it for anything but the writing.
    bool hold(const Vtl15CmstRowOverview& overview, const QList<QByteArray>& series = {}) const;

    // The file of this archive and key; empty when the archive is not there.
    QString filePath() const;

private:
    // The file of this archive and key, and the archive's identity and size as the file repeats
    // them, from one look at the archive: the file empty when the archive is not there, the
    // identity also when it is not a file.
    struct Place
    {
        QString file;
        QByteArray identity;
    };
    Place place() const;
    // Whether the overview and names are fit to be kept for the place.
    static bool fitToKeep(const Place& place, const Vtl15CmstRowOverview& overview,
                          const QList<QByteArray>& series);

    QString m_archivePath;
    QByteArray m_key;
    QString m_folder;
    qint64 m_mostFolderBytes = kMostFolderBytes;
};

} // namespace Vtl15
