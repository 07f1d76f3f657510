// ctest-links: vtl_simulator Qt5::Sql
// The identity step of an analysis file of the earlier generation: the record of the first
// "measurementpoint" row is stored unchanged as "analyzer", whatever the later rows hold; a NULL
// or missing record, an empty table and a file without the table store nothing and end the step
// with Status_Analysis_DataError; an identity stored already stays as it was and the step ends
// with Status_AlreadyExists.

#include "ArchiveEntryNames.h"
#include "SimIdentityRecord.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimR26AnalysisAnalyzer.h"
#include "Vtl15CmimSqlImportContex.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

using namespace Vtl15;

namespace {

using VtlTest::identityRecord;
using VtlTest::testKey;

// An analysis file whose "measurementpoint" table holds one row per record (a null array is a
// NULL value) under the given table definition; without the table when it is empty.
bool writeAnalysisFile(const QString& path, const QList<QByteArray>& records, const QString& table)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test.identity.writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral(
                "CREATE TABLE selections (id TEXT, ullFrom INTEGER, ullTo INTEGER)"));
            if (!table.isEmpty())
                ok = ok && query.exec(table);
            for (const QByteArray& record : records) {
                ok = ok
                    && query.prepare(
                        QStringLiteral("INSERT INTO measurementpoint VALUES (?, x'00')"));
                query.addBindValue(record.isNull() ? QVariant(QVariant::ByteArray) : record);
                ok = ok && query.exec();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.identity.writer"));
    return ok;
}

} // namespace

class TstVtl15CeimR26AnalysisAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identity_data();
    void identity();
};

void TstVtl15CeimR26AnalysisAnalyzer::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
}

void TstVtl15CeimR26AnalysisAnalyzer::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstVtl15CeimR26AnalysisAnalyzer::identity_data()
{
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<Status>("status");

    const QString table =
        QStringLiteral("CREATE TABLE measurementpoint (aucMeterId BLOB, aucData BLOB)");
    const QString noColumn =
        QStringLiteral("CREATE TABLE measurementpoint (aucOther BLOB, aucData BLOB)");

    const QByteArray first = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    const QByteArray second = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.40"));
    QVERIFY(!first.isEmpty() && first != second);
    QTest::newRow("one row") << QList<QByteArray>{first} << table << false << Status_Ok;
    QTest::newRow("several rows: the first one's record")
        << QList<QByteArray>{first, second} << table << false << Status_Ok;
    QTest::newRow("NULL record") << QList<QByteArray>{QByteArray()} << table << false
                                 << Status_Analysis_DataError;
    QTest::newRow("empty record, not NULL")
        << QList<QByteArray>{QByteArray("")} << table << false << Status_Analysis_DataError;
    QTest::newRow("NULL record before a valid one")
        << QList<QByteArray>{QByteArray(), second} << table << false << Status_Analysis_DataError;
    QTest::newRow("no row") << QList<QByteArray>{} << table << false << Status_Analysis_DataError;
    QTest::newRow("no record column")
        << QList<QByteArray>{} << noColumn << false << Status_Analysis_DataError;
    QTest::newRow("no table") << QList<QByteArray>{} << QString() << false
                              << Status_Analysis_DataError;
    QTest::newRow("identity stored already: the earlier one stays")
        << QList<QByteArray>{first} << table << true << Status_AlreadyExists;
}

void TstVtl15CeimR26AnalysisAnalyzer::identity()
{
    QFETCH(QList<QByteArray>, records);
    QFETCH(QString, table);
    QFETCH(bool, stored);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    QVERIFY(writeAnalysisFile(file, records, table));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    const QByteArray earlier("earlier identity");
    if (stored)
        QCOMPARE(archive.addEntryData(analyzerEntryName(), earlier, true), Status_Ok);
    {
        Vtl15CmimSqlImportContex context(file, &archive);
        Vtl15CeimR26AnalysisAnalyzer analyzer(&context, {QStringLiteral("OQT-R26")},
                                              QStringLiteral("1.00"));
        QCOMPARE(statusToString(analyzer.importIdentity()), statusToString(status));
    }
    QCOMPARE(archive.entryNames().contains(analyzerEntryName()), stored || status == Status_Ok);
    if (stored)
        QCOMPARE(archive.readEntry(analyzerEntryName()), earlier);
    else if (status == Status_Ok)
        QCOMPARE(archive.readEntry(analyzerEntryName()), records.first());
}

VTL_TEST_MAIN_CORE(TstVtl15CeimR26AnalysisAnalyzer)
#include "tst_vtl15ceimr26analysisanalyzer.moc"
