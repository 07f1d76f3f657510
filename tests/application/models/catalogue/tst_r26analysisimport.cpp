// ctest-links: vtl_simulator Qt5::Sql
// An analysis file of the earlier generation (a SQLite database with the tables
// "measurementpoint" and "selections") imported whole through the importer thread with the
// installed models: the R26 module's factory takes it when no card strategy does; "analyzer"
// holds the stored identity, "config" the configuration frame with its revision byte restored by
// the CRC, "metaConfig" the recorded range. The identity is decoded and must name an R26-family
// model at "1.00" or later (as numbers). The import reads through a connection of its own, removed
// afterwards: a second import works, and a default connection of someone else is left alone.

#include "ArchiveEntryNames.h"
#include "ImportSourceModules.h"
#include "ModelModules.h"
#include "SimCard.h"
#include "UserFolders.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15IcgMainModule.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

using namespace Vtl15;

namespace {

QByteArray testKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

// 2026-03-02 00:00 and 2026-03-03 12:00:00.123456 UTC in microseconds.
constexpr quint64 kFromUs = Q_UINT64_C(1772409600000000);
constexpr quint64 kToUs = Q_UINT64_C(1772539200123456);
constexpr char kRevision = 2;

QByteArray identityRecord(const QString& model, const QString& firmware)
{
    QTemporaryDir dir;
    Vtl::SimR35Identity identity;
    identity.model = model;
    identity.firmwareVersion = firmware;
    if (!Vtl::SimCard::generate(dir.path(), identity, 1, {}, testKey()))
        return QByteArray();
    QFile file(dir.filePath(QStringLiteral("ID.OQT")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored configuration: a body and the CRC of the revision byte and the body.
QByteArray configurationBlob(bool crcValid)
{
    const QByteArray body = QByteArray("recording configuration of the point").repeated(4);
    QByteArray crc = Vtl15CmgR26CrcCalculator().calculate(QByteArray(1, kRevision) + body);
    if (!crcValid)
        crc[0] = char(crc[0] ^ 0x5A);
    return body + crc;
}

bool writeAnalysisFile(const QString& path, const QByteArray& identity, const QByteArray& data)
{
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test.writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE measurementpoint (aucMeterId BLOB, "
                                           "aucData BLOB)"))
                && query.exec(QStringLiteral(
                    "CREATE TABLE selections (id TEXT, ullFrom INTEGER, ullTo INTEGER)"))
                && query.prepare(QStringLiteral("INSERT INTO measurementpoint VALUES (?, ?)"));
            if (ok) {
                query.addBindValue(identity.isNull() ? QVariant(QVariant::ByteArray) : identity);
                query.addBindValue(data);
                ok = query.exec();
            }
            ok = ok
                && query.exec(QStringLiteral("INSERT INTO selections VALUES ('total', %1, %2)")
                                  .arg(kFromUs)
                                  .arg(kToUs));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test.writer"));
    return ok;
}

Status runImport(const QString& source, const QString& archive)
{
    Vtl15CeimImporterQThread thread(source, archive, Vtl15CmtDateTimeRange(), 2,
                                    importStrategyFactoryForSource);
    thread.start();
    thread.wait();
    return thread.status();
}

} // namespace

class TstR26AnalysisImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importsTheWholeFile();
    void refusedFiles_data();
    void refusedFiles();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

void TstR26AnalysisImport::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
}

void TstR26AnalysisImport::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstR26AnalysisImport::importsTheWholeFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityRecord(QStringLiteral("OQT-R26"), QStringLiteral("1.30"));
    QVERIFY(!identity.isEmpty());
    QVERIFY(writeAnalysisFile(file, identity, configurationBlob(true)));

    // Someone else's default connection, open on another database.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        other.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(other.open());
    }
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();

    Vtl15IcgMainModule* r26 = Vtl15CcgMainModuleUtilities::mainModule(QStringLiteral("OQT-R26"));
    QVERIFY(r26);
    QCOMPARE(importStrategyFactoryForSource(file), r26->importStrategyFactory());

    for (const QString& name :
         {QStringLiteral("first.trvar20"), QStringLiteral("second.trvar20")}) {
        QTest::ignoreMessage(QtWarningMsg, "Import RMS is invalid!");
        const QString archive = dir.filePath(name);
        QCOMPARE(statusToString(runImport(file, archive)), statusToString(Status_Ok));
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
        QVERIFY(QSqlDatabase::database().isOpen());

        Vtl15CeaArchiverTRVAR20 stored;
        QCOMPARE(stored.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(stored.readEntry(analyzerEntryName()), identity);
        QCOMPARE(stored.readEntry(configEntryName()),
                 QByteArray(1, kRevision) + configurationBlob(true));
        Vtl15CestMetaConfigReader meta(stored);
        QCOMPARE(meta.attach(), Status_Ok);
        // The earlier generation kept whole milliseconds.
        QCOMPARE(meta.readRange(),
                 Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kFromUs * 1000),
                                       Vtl15CmtDateTime(kToUs / 1000 * 1000000)));
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void TstR26AnalysisImport::refusedFiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("identityStored");
    QTest::addColumn<bool>("crcValid");
    QTest::addColumn<Status>("status");

    // No R26 strategy accepts it: no module is found.
    QTest::newRow("another family's identity") << "OQT-R35"
                                               << "1.30" << true << true << Status_NotSet;
    QTest::newRow("no identity") << "OQT-R26"
                                 << "1.30" << false << true << Status_NotSet;
    // Accepted, then stopped.
    QTest::newRow("0.99 below 1.00")
        << "OQT-R26"
        << "0.99" << true << true << Status_Analysis_FirmwareVerNotSupported;
    QTest::newRow("configuration fails its CRC") << "OQT-R26"
                                                 << "1.30" << true << false << Status_CrcInvalid;
}

void TstR26AnalysisImport::refusedFiles()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(bool, identityStored);
    QFETCH(bool, crcValid);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.db"));
    const QByteArray identity = identityStored ? identityRecord(model, firmware) : QByteArray();
    QVERIFY(writeAnalysisFile(file, identity, configurationBlob(crcValid)));
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    if (status == Status_NotSet)
        QTest::ignoreMessage(QtWarningMsg, "Unable to find module with import strategy");
    QCOMPARE(statusToString(runImport(file, archive)), statusToString(status));
    QVERIFY(!QFile::exists(archive));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"recording.db"});
}

VTL_TEST_MAIN_CORE(TstR26AnalysisImport)
#include "tst_r26analysisimport.moc"
