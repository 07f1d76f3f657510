// ctest-links: vtl_simulator
// The identity step over a recording folder: the record of the expected model is stored
// unchanged, another model is refused, a missing or empty record is refused, and the
// version is compared with the minimum as a number ("9.99" is below "10.0", "1.10" above "1.9");
// checking stores nothing. The stored entry is aligned (type 1) and the store's trace line goes
// to the application's log.

#include "ArchiveEntryNames.h"
#include "ArchiveEntryTypes.h"
#include "SimCard.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimIDAnalyzer.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"

#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

} // namespace

// Each data row builds a generated card folder, keeps, empties, overwrites or deletes its ID.OQT,
// and then runs one analyzer over it twice. checkIdentity comes first and must leave the new
// archive without the analyzer entry; importIdentity follows and must return the same status,
// adding the entry only on Status_Ok. Because both calls share the archive, the entry can only be
// credited to the import if the check is made before it.
class TestIDAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identity_data();
    void identity();
};

void TestIDAnalyzer::initTestCase()
{
    // The override is set through a static call, so it holds for every row. identity() passes the
    // same testKey() to SimCard::generate, which keeps the writing and the reading side on one
    // key.
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
}

void TestIDAnalyzer::cleanupTestCase()
{
    // The override belongs to the class and not to this object, so it has to be taken back
    // explicitly.
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TestIDAnalyzer::identity_data()
{
    QTest::addColumn<QString>("recordModel");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("recordBytes"); // replaces the coded record when not empty
    QTest::addColumn<QString>("expectedModel");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<Status>("status");

    QTest::newRow("accepted") << "OQT-R35"
                              << "1.30" << QByteArray() << "OQT-R35"
                              << "0.00" << Status_Ok;
    // The minimum is inclusive: 1.30 against 1.30 passes, while the later row with 1.31 is
    // refused.
    QTest::newRow("equal to the minimum") << "OQT-R35"
                                          << "1.30" << QByteArray() << "OQT-R35"
                                          << "1.30" << Status_Ok;
    QTest::newRow("other model") << "OQT-R43"
                                 << "1.30" << QByteArray() << "OQT-R35"
                                 << "0.00" << Status_NoMatch;
    QTest::newRow("below the minimum") << "OQT-R35"
                                       << "1.30" << QByteArray() << "OQT-R35"
                                       << "1.31" << Status_Analysis_FirmwareVerNotSupported;
    // Compared as text, "9.99" would sort after "10.0" because '9' is greater than '1', and the
    // row would be accepted.
    QTest::newRow("9.99 below 10.0") << "OQT-R35"
                                     << "9.99" << QByteArray() << "OQT-R35"
                                     << "10.0" << Status_Analysis_FirmwareVerNotSupported;
    // Neither text order nor a decimal reading passes this row, as 1.10 is less than 1.9 in both.
    // The part after the dot has to be compared as a whole number, 10 against 9.
    QTest::newRow("1.10 above 1.9") << "OQT-R35"
                                    << "1.10" << QByteArray() << "OQT-R35"
                                    << "1.9" << Status_Ok;
    // The "0" is a marker for identity() and is never written: the file stays in place with no
    // bytes in it.
    QTest::newRow("empty") << "OQT-R35"
                           << "1.30" << QByteArray("0") << "OQT-R35"
                           << "0.00" << Status_CrcInvalid;
    // The earlier record has no check of its own: bytes of no record name no known model.
    QTest::newRow("garbage") << "OQT-R35"
                             << "1.30" << QByteArray(112, 'x') << "OQT-R35"
                             << "0.00" << Status_NoMatch;
    QTest::newRow("missing") << "OQT-R35"
                             << "1.30" << QByteArray("-") << "OQT-R35"
                             << "0.00" << Status_CrcInvalid;
}

void TestIDAnalyzer::identity()
{
    QFETCH(QString, recordModel);
    QFETCH(QString, firmware);
    QFETCH(QByteArray, recordBytes);
    QFETCH(QString, expectedModel);
    QFETCH(QString, minimum);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    Vtl::SimR35Identity identity;
    identity.model = recordModel;
    identity.firmwareVersion = firmware;
    // The folder is generated whole first, so that the identity record is the only thing a row
    // changes in it.
    QVERIFY(Vtl::SimCard::generate(card, identity, 1, {}, testKey()));
    const QString idPath = card + QStringLiteral("/ID.OQT");
    // recordBytes has four meanings: "0" truncates the record, "-" deletes it, other bytes replace
    // it, and an empty array keeps the generated one.
    if (recordBytes == "0") {
        QFile file(idPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else if (recordBytes == "-") {
        QVERIFY(QFile::remove(idPath));
    } else if (!recordBytes.isEmpty()) {
        // The file object ends with this branch, which closes it and flushes the bytes before the
        // raw archive is opened on the folder.
        QFile file(idPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(recordBytes);
    }

    Vtl15CeimRawArchive raw(card);
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(path, 1), Status_Ok);
    // The context is given the addresses of raw and archive, so both are declared before it and
    // are destroyed after it.
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), 0);
    Vtl15CeimIDAnalyzer analyzer(&context, expectedModel, minimum);

    QString version;
    QCOMPARE(statusToString(analyzer.checkIdentity(&version)), statusToString(status));
    // A refused record must not give its version away: in the row with the minimum 1.31 the record
    // says 1.30, yet the string stays empty.
    QCOMPARE(version, status == Status_Ok ? firmware : QString());
    QVERIFY(!archive.entryNames().contains(analyzerEntryName()));

    QCOMPARE(statusToString(analyzer.importIdentity()), statusToString(status));
    QCOMPARE(archive.entryNames().contains(analyzerEntryName()), status == Status_Ok);
    if (status == Status_Ok) {
        QCOMPARE(archive.readEntry(analyzerEntryName()), raw.readEntry(QStringLiteral("ID.OQT")));
        // The archive is closed before the entry types are looked up, since that helper is given
        // the path and not the open object.
        QCOMPARE(archive.close(), Status_Ok);
        QCOMPARE(VtlTest::archiveEntryTypes(path).value(analyzerEntryName()), 1);
    }
}

VTL_TEST_MAIN_CORE(TestIDAnalyzer)
#include "tst_vtl15ceimidanalyzer.moc"
