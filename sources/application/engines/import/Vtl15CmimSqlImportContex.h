#pragma once

#include "Vtl15ImimImportContex.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace Vtl15 {

// The context of an import that reads an analysis file of the earlier generation (a SQLite
// database) and writes an archive of the application. The database is opened read-only under a
// connection name of this context's own, never Qt's default connection, so imports and other
// users of SQLite never share or clash on a connection; the connection is closed and removed when
// the context goes, whatever happened. Holds the destination archive without owning it. Importer
// thread only (the connection belongs to the thread that made the context), apart from the
// end-of-feed flag.
class Vtl15CmimSqlImportContex final : public Vtl15ImimImportContex
{
    Q_OBJECT

public:
    // Opens the file and reads its recorded range (table "selections", row "total"); a file that
    // cannot be opened, has no such row or is missing leaves the range invalid (and is never
    // created).
    Vtl15CmimSqlImportContex(const QString& fileName, Vtl15CeaArchiverTRVAR20* destination);
    ~Vtl15CmimSqlImportContex() override;

    Vtl15CeaArchiverTRVAR20* destinationArchive() const override { return m_destination; }
    Vtl15CmtDateTimeRange range() const override { return m_range; }

    // The open connection; not valid or not open when the file could not be opened.
    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }

    // A count of microseconds since 1970-01-01 UTC as a date-time; the all-ones value when the
    // nanoseconds do not fit in 64 bits.
    static Vtl15CmtDateTime fromMicroseconds(quint64 microseconds);
    // The "total" row of "selections" of the database: [from, to], from moved to to (with a
    // warning) when it lies after it; invalid without the row.
    static Vtl15CmtDateTimeRange recordedRange(const QSqlDatabase& database);
    // Whether the database has a table of that name (asked with the name as a bound value).
    static bool hasTable(const QSqlDatabase& database, const QString& table);

private:
    const QString m_connectionName;
    Vtl15CeaArchiverTRVAR20* m_destination = nullptr;
    Vtl15CmtDateTimeRange m_range;
};

} // namespace Vtl15
