#include "Vtl15CefFileTypeAnalysisVtl10.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace Vtl15 {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// The file as an SQLite URI that takes it as unchangeable: a read-only connection to a database
// in write-ahead mode would otherwise make its shared-memory and log files beside it (and leave
// them there), and a look at a file must not touch the folder.
QString immutableUri(const QString& path)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("immutable"), QStringLiteral("1"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QStringList tableNames(const QString& connection, const QString& path)
{
    QStringList names;
    QSqlDatabase database = QSqlDatabase::addDatabase(kDriver, connection);
    database.setDatabaseName(immutableUri(path));
    // Read-only, so that a look at a path never creates a database file there.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (database.isValid() && database.open()) {
        QSqlQuery query(database);
        if (query.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"))) {
            while (query.next())
                names << query.value(0).toString();
        }
    }
    database.close();
    return names;
}

} // namespace

bool Vtl15CefFileTypeAnalysisVtl10::matches(const QString& path) const
{
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        qWarning("SQLite3 driver not available");
        return false;
    }
    if (!QFileInfo(path).isFile())
        return false;
    // A connection name of its own, never the default one another user of the driver may hold.
    const QString connection = QStringLiteral("Vtl15CefFileTypeAnalysisVtl10:") + path;
    const QStringList names = tableNames(connection, path);
    QSqlDatabase::removeDatabase(connection);
    return names.contains(QStringLiteral("MeasurementPoint"));
}

} // namespace Vtl15
