/*
 * Opens an analysis file as a read-only SQLite connection and keeps the time range it recorded.
 * The constructor registers the connection under a unique name, opens it and stores the range;
 * each early return leaves the range default-constructed. Later calls look the connection up by
 * name, since no handle is kept as a member. The destructor closes and unregisters it.
 */
#include "Vtl15CmimSqlImportContex.h"

#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QVariant>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <atomic>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kNanosecondsPerMicrosecond = 1000;

const QString& driverName()
{
    static const QString kDriver = QStringLiteral("QSQLITE");
    return kDriver;
}

// A name no other context and no other user of SQLite takes.
QString uniqueConnectionName()
{
    static std::atomic<quint32> counter{0};
    return QStringLiteral("vtl.import.analysis.%1").arg(++counter);
}

} // namespace

// The connection is registered before the file check, so for a missing file database() gives a
// handle that is valid but not open. Without the driver nothing is registered and the handle is
// invalid.
Vtl15CmimSqlImportContex::Vtl15CmimSqlImportContex(const QString& fileName,
                                                   Vtl15CeaArchiverTRVAR20* destination)
    : m_connectionName(uniqueConnectionName())
    , m_destination(destination)
{
    if (!QSqlDatabase::isDriverAvailable(driverName())) {
        qWarning() << "SQLite driver not available"
                   << statusToString(Status_Analysis_Database_OpenError);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driverName(), m_connectionName);
    // SQLite creates a missing file on open; an import must never make one.
    if (!QFileInfo(fileName).isFile())
        return;
    db.setDatabaseName(fileName);
    // Connect options take effect only when set before open.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        qWarning() << "Unable to open the analysis file" << fileName << db.lastError().text()
                   << statusToString(Status_Analysis_Database_OpenError);
        return;
    }
    m_range = recordedRange(db);
}

Vtl15CmimSqlImportContex::~Vtl15CmimSqlImportContex()
{
    {
        // The inner scope destroys this handle before removeDatabase runs; false keeps the lookup
        // from opening a connection that never opened.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    // Every handle of the connection is gone here, so the removal does not warn.
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase Vtl15CmimSqlImportContex::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// Division tests the limit without overflowing: 18446744073709551 microseconds still fit, one more
// gives the all-ones value. 1500 microseconds become 1500000 nanoseconds.
Vtl15CmtDateTime Vtl15CmimSqlImportContex::fromMicroseconds(quint64 microseconds)
{
    const quint64 kMax = std::numeric_limits<quint64>::max();
    if (microseconds > kMax / kNanosecondsPerMicrosecond)
        return Vtl15CmtDateTime(kMax);
    return Vtl15CmtDateTime(microseconds * kNanosecondsPerMicrosecond);
}

Vtl15CmtDateTimeRange Vtl15CmimSqlImportContex::recordedRange(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT ullFrom, ullTo FROM selections WHERE id='total'"))
        || !query.next())
        return Vtl15CmtDateTimeRange();
    Vtl15CmtDateTime from = fromMicroseconds(query.value(0).toULongLong());
    const Vtl15CmtDateTime to = fromMicroseconds(query.value(1).toULongLong());
    if (to < from) {
        qWarning() << " rFrom:" << from << ">"
                   << " rTo:" << to;
        // A reversed pair collapses to an empty span at its end: from 5 and to 3 give 3 to 3.
        from = to;
    }
    return Vtl15CmtDateTimeRange(from, to);
}

bool Vtl15CmimSqlImportContex::hasTable(const QSqlDatabase& database, const QString& table)
{
    QSqlQuery query(database);
    if (!query.prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?")))
        return false;
    query.addBindValue(table);
    // A query that fails to run counts as no table, just as a failed prepare does.
    return query.exec() && query.next();
}

} // namespace Vtl15
