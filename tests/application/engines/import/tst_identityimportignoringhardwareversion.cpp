// ctest-links: vtl_simulator
// The identity step of a program started with "--ingore-hw-version": a record whose version is
// below the minimum is imported and stored unchanged, while a record of another model or one
// that does not decode is still refused. The test program itself runs with the switch.

#include "ArchiveEntryNames.h"
#include "SimCard.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimIDAnalyzer.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15CpgApplicationState.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <vector>

using namespace Vtl15;

namespace {

using VtlTest::testKey;

} // namespace

class TestIdentityIgnoringHardwareVersion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }
    void identity_data();
    void identity();
};

void TestIdentityIgnoringHardwareVersion::initTestCase()
{
    QVERIFY(QCoreApplication::arguments().contains(
        Vtl15CpgApplicationState::kIgnoreHardwareVersionSwitch));
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
}

void TestIdentityIgnoringHardwareVersion::identity_data()
{
    QTest::addColumn<QString>("recordModel");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("garbage");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<Status>("status");

    QTest::newRow("below the minimum") << "OQT-R35"
                                       << "1.30" << false << "1.31" << Status_Ok;
    QTest::newRow("9.99 below 10.0") << "OQT-R35"
                                     << "9.99" << false << "10.0" << Status_Ok;
    QTest::newRow("other model") << "OQT-R43"
                                 << "1.30" << false << "0.00" << Status_NoMatch;
    QTest::newRow("no record") << "OQT-R35"
                               << "1.30" << true << "0.00" << Status_NoMatch;
}

void TestIdentityIgnoringHardwareVersion::identity()
{
    QFETCH(QString, recordModel);
    QFETCH(QString, firmware);
    QFETCH(bool, garbage);
    QFETCH(QString, minimum);
    QFETCH(Status, status);

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("card"));
    Vtl::SimR35Identity identity;
    identity.model = recordModel;
    identity.firmwareVersion = firmware;
    QVERIFY(Vtl::SimCard::generate(card, identity, 1, {}, testKey()));
    if (garbage) {
        QFile file(card + QStringLiteral("/ID.OQT"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(112, 'x'));
    }
    Vtl15CeimRawArchive raw(card);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath(QStringLiteral("out.trvar20")), 1), Status_Ok);
    Vtl15CmimArchiveImportContex context(&raw, &archive, Vtl15CmtDateTimeRange(), 0);
    Vtl15CeimIDAnalyzer analyzer(&context, QStringLiteral("OQT-R35"), minimum);

    QString version;
    QCOMPARE(statusToString(analyzer.checkIdentity(&version)), statusToString(status));
    QCOMPARE(version, status == Status_Ok ? firmware : QString());
    QCOMPARE(statusToString(analyzer.importIdentity()), statusToString(status));
    QCOMPARE(archive.entryNames().contains(analyzerEntryName()), status == Status_Ok);
    if (status == Status_Ok)
        QCOMPARE(archive.readEntry(analyzerEntryName()), raw.readEntry(QStringLiteral("ID.OQT")));
}

// The program's arguments carry the switch; Qt Test gets only those it knows.
int main(int argc, char** argv)
{
    VtlTest::prepareEnvironment();
    static char ignoreSwitch[] = "--ingore-hw-version";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(ignoreSwitch);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QCoreApplication app(count, arguments.data());
    TestIdentityIgnoringHardwareVersion test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_identityimportignoringhardwareversion.moc"
