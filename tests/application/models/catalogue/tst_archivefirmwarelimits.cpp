// ctest-links: vtl_engines_presentation
// Which recordings the installed models' catalogue calls supported and current, as every reader
// of an archive asks it (the presentation providers, the time line, the analysis, the reports):
// supported from the model's recording-format firmware on, the one from which the import takes
// the newer block headers (OQT-R18 1.10, R35 line 1.17, OQT-R57 1.16, OQT-R82 always); current
// from the model's full-support firmware on. The settings' own supported firmware is another
// limit (OQT-R18 none, OQT-R82 1.17) and does not decide how a recording is read.

#include "FakeArchive.h"
#include "ModelModules.h"
#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The coded identity entry of an analyzer of the model at firmware major.minor: the current
// record of the Linux-based meters (OQT-R57), the legacy record of the R35 line and the R26.
QByteArray identityEntry(const QByteArray& model, quint8 major, quint8 minor)
{
    QByteArray record;
    if (model == "OQT-R57") {
        record = QByteArray(112, '\x5a');
        record.replace(2, 7, model.leftJustified(7, '\0', true));
        record[9] = '\0';
        record.replace(19, 6, QByteArray("A1").leftJustified(6, '\0', true));
        record[29] = char(major);
        record[30] = char(minor);
    } else {
        // Model, a blank variant, the firmware text "V 1.30" (its version from the third
        // character on) and the serial number.
        record = QByteArray(32, '\0');
        record.replace(0, 7, model.leftJustified(7, '\0', true));
        record[7] = ' ';
        const QByteArray firmware =
            QStringLiteral("V %1.%2").arg(major).arg(minor, 2, 10, QChar('0')).toLatin1();
        record.replace(8, 9, firmware.leftJustified(9, '\0', true));
        record.replace(17, 6, QByteArray("1").leftJustified(6, '\0', true));
    }
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

} // namespace

class TstArchiveFirmwareLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(true));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void recordingsAreSupportedFromTheirRecordingFormat_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("current");

        QTest::newRow("OQT-R18 1.30") << QByteArray("OQT-R18") << 1 << 30 << true << true;
        QTest::newRow("OQT-R18 1.10") << QByteArray("OQT-R18") << 1 << 10 << true << true;
        QTest::newRow("OQT-R18 1.09") << QByteArray("OQT-R18") << 1 << 9 << false << false;
        QTest::newRow("OQT-R82 1.16") << QByteArray("OQT-R82") << 1 << 16 << true << true;
        QTest::newRow("OQT-R57 1.15") << QByteArray("OQT-R57") << 1 << 15 << false << false;
        QTest::newRow("OQT-R57 1.16") << QByteArray("OQT-R57") << 1 << 16 << true << false;
        QTest::newRow("OQT-R35 1.17") << QByteArray("OQT-R35") << 1 << 17 << true << false;
        QTest::newRow("OQT-R35 1.16") << QByteArray("OQT-R35") << 1 << 16 << false << false;
        QTest::newRow("OQT-R35 1.30") << QByteArray("OQT-R35") << 1 << 30 << true << true;
        QTest::newRow("OQT-R26 9.00") << QByteArray("OQT-R26") << 9 << 0 << false << false;
    }

    void recordingsAreSupportedFromTheirRecordingFormat()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, supported);
        QFETCH(bool, current);

        const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
        FakeArchive archive;
        archive.entries.insert(QStringLiteral("analyzer"),
                               identityEntry(model, quint8(major), quint8(minor)));
        QCOMPARE(Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue),
                 supported);
        QCOMPARE(Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue),
                 current);
        // The time line asks the same of the card's identity before the import.
        const QString version = QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QChar('0'));
        QCOMPARE(Vtl15CestAnalyzerIdProvider::isAnalyzerVersionSupported(QString::fromLatin1(model),
                                                                         version, catalogue),
                 supported);
    }
};

VTL_TEST_MAIN_CORE(TstArchiveFirmwareLimits)
#include "tst_archivefirmwarelimits.moc"
