// ctest-links: vtl_testfakes
#include "CatalogueLookups.h"
#include "FakeArchive.h"
#include "FakeModule.h"
#include "FirmwareCapabilities.h"
#include "TestAesEncryptor.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using VtlTest::FakeModule;

namespace {

// One key serves both sides: recordingSupportsCapability() encrypts the identity with it and sets
// it as the analyzer key override, so the entry can be decoded again.
const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The identity records of an archive's "analyzer" entry, before coding: the format of the R57
// generation (firmware as two numbers) and the earlier one (firmware as text).
QByteArray currentIdentity(const QByteArray& model, quint8 major, quint8 minor)
{
    // The filler is a non-zero byte, so a field read at a wrong offset gives visible text rather
    // than an empty value. The record stays 112 bytes long because each replacement has the length
    // of what it replaces.
    QByteArray record(112, '\x5a');
    // Padding or cutting to exactly 7 bytes keeps the later offsets in place. "OQT-R57" fills all
    // 7, so the zero that ends it has to be written separately at offset 9.
    record.replace(2, 7, model.leftJustified(7, '\0', true));
    record[9] = '\0';
    record.replace(19, 6, QByteArray("000001"));
    // Raw byte values, not digits: major 0 and minor 1 are stored as the bytes 0 and 1.
    record[29] = char(major);
    record[30] = char(minor);
    return record;
}

QByteArray legacyIdentity(const QByteArray& model, const QByteArray& firmware)
{
    // Here the unused bytes are zero. The model takes bytes 0 to 6, a space byte 7, the firmware
    // text bytes 8 to 16 and the six digits bytes 17 to 22; "V 1.30" is six characters, so three
    // zeros pad it to nine.
    QByteArray record(32, '\0');
    record.replace(0, 7, model.leftJustified(7, '\0', true));
    record[7] = ' ';
    record.replace(8, 9, firmware.leftJustified(9, '\0', true));
    record.replace(17, 6, QByteArray("000001"));
    return record;
}

// Only the module and the firmware vary between tests; the other fields are fixed values that no
// expectation here depends on.
Vtl15CmgAnalyzerUnit unit(const QString& module, const QString& firmware)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("Analyzer"), QStringLiteral("SB0001"),
                                         QStringLiteral("HWg"), firmware, module, QString(),
                                         Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("0000")));
}

} // namespace

// The tests share process-wide state: the requirements lookup, the module factory, the present
// unit and the key override. Each test puts back what it changed before its final checks, because
// a failing Qt Test macro returns from the function at once and would skip the restoring.
class TstFirmwareCapabilities : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so each starts from the
    // same two known models.
    void init()
    {
        setFirmwareRequirementsLookup([](const QString& moduleId) {
            FirmwareRequirements requirements;
            if (moduleId == QLatin1String("OQT-R35"))
                requirements.fullFunctionality = QStringLiteral("1.30");
            else if (moduleId == QLatin1String("OQT-R57"))
                requirements.fullFunctionality = QStringLiteral("0.00");
            // Any other model, such as OQT-R18, gets the default-constructed requirements, which
            // the tests below expect to mean that full functionality is never offered.
            return requirements;
        });
    }
    // Runs after a failed test too, so no lookup outlives the test it was installed for. It also
    // clears what installCatalogueLookups() put in place in presentAnalyzer().
    void cleanup() { setFirmwareRequirementsLookup(FirmwareRequirementsLookup()); }

    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("required");
        QTest::addColumn<bool>("meets");
        QTest::newRow("below") << "1.29"
                               << "1.30" << false;
        QTest::newRow("equal") << "1.30"
                               << "1.30" << true;
        QTest::newRow("above") << "1.31"
                               << "1.30" << true;
        // As text "1.9" sorts after "1.10" because '9' is above '1'; as numbers the minor 9 is
        // below 10, so the requirement is not met.
        QTest::newRow("text order would say above") << "1.9"
                                                    << "1.10" << false;
        // The opposite trap: as text "10.00" sorts before "9.98".
        QTest::newRow("two-digit major") << "10.00"
                                         << "9.98" << true;
        // 9.99 works as a marker and not as a version to reach: even 10.00, which is numerically
        // higher, does not meet it.
        QTest::newRow("never offered") << "10.00"
                                       << "9.99" << false;
        QTest::newRow("always offered") << "0.00"
                                        << "0.00" << true;
        // Text that cannot be read as a version fails even the 0.00 requirement that every real
        // version meets.
        QTest::newRow("not a version") << "FWx"
                                       << "0.00" << false;
    }
    void versionsCompareAsNumbers()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, required);
        QFETCH(bool, meets);
        QCOMPARE(firmwareMeets(firmware, required), meets);
    }

    void modelsAndUnits()
    {
        QVERIFY(analyzerSupportsCapability(QStringLiteral("OQT-R35")));
        QVERIFY(!analyzerSupportsCapability(QStringLiteral("OQT-R18")));
        QVERIFY(firmwareSupportsCapability(QStringLiteral("1.30"), QStringLiteral("OQT-R35")));
        QVERIFY(!firmwareSupportsCapability(QStringLiteral("1.29"), QStringLiteral("OQT-R35")));

        // The firmware is accepted with the "FW" prefix, as here, and without it, as in the later
        // checks.
        QVERIFY(unitNeedsUpdate(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.29"))));
        QVERIFY(unitFirmwareTooOld(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.29"))));
        QVERIFY(!unitNeedsUpdate(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.30"))));
        QVERIFY(!unitFirmwareTooOld(unit(QStringLiteral("OQT-R35"), QStringLiteral("1.30"))));
        // A model that never offers full functionality is never asked to update, and its
        // firmware is always too old for it.
        QVERIFY(!unitNeedsUpdate(unit(QStringLiteral("OQT-R18"), QStringLiteral("1.00"))));
        QVERIFY(unitFirmwareTooOld(unit(QStringLiteral("OQT-R18"), QStringLiteral("9.00"))));
        // Numbers, not texts: 1.4 is below 1.30.
        QVERIFY(unitNeedsUpdate(unit(QStringLiteral("OQT-R35"), QStringLiteral("1.4"))));
        QVERIFY(!unitNeedsUpdate(unit(QStringLiteral("OQT-R57"), QStringLiteral("0.01"))));
    }

    // The recording's own identity decides: its model's installed module and its firmware.
    void recordingSupportsCapability_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<bool>("supported");
        QTest::newRow("R35 at the requirement") << legacyIdentity("OQT-R35", "V 1.30") << true;
        QTest::newRow("R35 below it") << legacyIdentity("OQT-R35", "V 1.29") << false;
        QTest::newRow("R35, text order would say above")
            << legacyIdentity("OQT-R35", "V 1.4") << false;
        QTest::newRow("R57, every firmware") << currentIdentity("OQT-R57", 0, 1) << true;
        // No firmware helps here: OQT-R43 is not among the modules the test installs, and init()'s
        // lookup holds no requirement for it.
        QTest::newRow("no module installed") << legacyIdentity("OQT-R43", "V 9.00") << false;
    }

    void recordingSupportsCapability()
    {
        QFETCH(QByteArray, identity);
        QFETCH(bool, supported);
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
        FakeModule r35(QStringLiteral("OQT-R35"), QStringLiteral("SB"));
        FakeModule r57(QStringLiteral("OQT-R57"), QStringLiteral("SC"));
        Vtl15CagModuleFactory* factory = Vtl15CagModuleFactory::instance();
        // The factory is given pointers to objects on this function's stack, so both must be
        // removed again before the function returns.
        factory->installModule(&r35);
        factory->installModule(&r57);
        FakeArchive archive;
        archive.entries.insert(QStringLiteral("analyzer"),
                               TestAes::Encryptor(kTestKey).encryptTransposed(identity));
        // The qualification is needed: inside the class the plain name finds this test slot, which
        // hides the namespace function. The result is kept and compared only after the modules and
        // the key override are gone.
        const bool result = Vtl15::recordingSupportsCapability(archive);
        factory->removeModule(&r35);
        factory->removeModule(&r57);
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
        QCOMPARE(result, supported);
    }

    void recordingWithoutIdentity()
    {
        // A suitable model is installed, so the missing "analyzer" entry is what makes the answer
        // false.
        FakeModule r35(QStringLiteral("OQT-R35"), QStringLiteral("SB"));
        Vtl15CagModuleFactory::instance()->installModule(&r35);
        FakeArchive archive;
        const bool result = Vtl15::recordingSupportsCapability(archive);
        Vtl15CagModuleFactory::instance()->removeModule(&r35);
        QVERIFY(!result);
    }

    // The present analyzer's questions, through the installed model's own minimums: a firmware
    // number below the full-functionality minimum asks for an update unless the model never
    // offers it; the second live layout needs an R57-line model and the layout firmware both.
    void presentAnalyzer_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fullMinimum");
        QTest::addColumn<QString>("layoutMinimum");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("needsUpdate");
        QTest::addColumn<bool>("tooOld");
        QTest::addColumn<bool>("layoutFirmware");
        QTest::addColumn<bool>("r57Layout");
        // A layout minimum of 0.00 makes the layout firmware true for an OQT-R35, yet the R57
        // layout stays false because the model is not of that line.
        QTest::newRow("just below the minimum") << "OQT-R35"
                                                << "1.30"
                                                << "0.00"
                                                << "1.29" << true << true << true << false;
        QTest::newRow("at the minimum") << "OQT-R35"
                                        << "1.30"
                                        << "0.00"
                                        << "1.30" << false << false << true << false;
        // The two questions part here: no update is asked for, since none would help, but the
        // firmware still counts as too old.
        QTest::newRow("never offered") << "OQT-R35"
                                       << "9.99"
                                       << "9.99"
                                       << "1.29" << false << true << false << false;
        QTest::newRow("every firmware") << "OQT-R35"
                                        << "0.00"
                                        << "0.00"
                                        << "0.00" << false << false << true << false;
        QTest::newRow("firmware not a number") << "OQT-R35"
                                               << "1.30"
                                               << "1.50"
                                               << "" << true << true << false << false;
        QTest::newRow("OQT-R57 at the layout firmware") << "OQT-R57"
                                                        << "0.00"
                                                        << "1.50"
                                                        << "1.50" << false << false << true << true;
        QTest::newRow("HQZ-R57 at the layout firmware") << "HQZ-R57"
                                                        << "0.00"
                                                        << "1.50"
                                                        << "1.50" << false << false << true << true;
        // 1.49 misses only the layout minimum of 1.50; the full-functionality minimum of 0.00 is
        // met, so no update is asked for.
        QTest::newRow("OQT-R57 below the layout firmware")
            << "OQT-R57"
            << "0.00"
            << "1.50"
            << "1.49" << false << false << false << false;
        QTest::newRow("two-digit major above a one-digit minimum")
            << "OQT-R57"
            << "2.00"
            << "2.00"
            << "10.00" << false << false << true << true;
    }
    void presentAnalyzer()
    {
        QFETCH(QString, model);
        QFETCH(QString, fullMinimum);
        QFETCH(QString, layoutMinimum);
        QFETCH(QString, firmware);
        // Replaces init()'s fixed answers so that the minimums set on the module below decide.
        // With init()'s 1.30 for OQT-R35, the "never offered" row at 1.29 would ask for an update.
        installCatalogueLookups();
        FakeModule module(model, QStringLiteral("SB"));
        module.setMinimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_FullSupport, fullMinimum);
        module.setMinimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_ExtendedLiveParameters,
                                  layoutMinimum);
        Vtl15CagModuleFactory::instance()->installModule(&module);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unit(model, firmware));
        // Version texts are read the same under a decimal-comma locale.
        const QLocale before;
        // The previous default has to be copied before this call, as a default-constructed QLocale
        // takes whatever default is current. All four answers are then taken under the German
        // locale, where '.' is not the decimal sign.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool needsUpdate = presentAnalyzerNeedsUpdate();
        const bool tooOld = presentAnalyzerFirmwareTooOld();
        const bool layoutFirmware = presentAnalyzerHasLiveDataLayoutFirmware();
        const bool r57Layout = presentR57UsesLiveDataLayout();
        QLocale::setDefault(before);
        // An empty unit stands for no connected analyzer, which withoutConnectedAnalyzer() relies
        // on when it runs afterwards.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15CagModuleFactory::instance()->removeModule(&module);
        QTEST(needsUpdate, "needsUpdate");
        QTEST(tooOld, "tooOld");
        QTEST(layoutFirmware, "layoutFirmware");
        QTEST(r57Layout, "r57Layout");
    }

    void withoutConnectedAnalyzer()
    {
        // Checks the precondition first: a unit left over from another test would make the answers
        // below meaningless.
        QVERIFY(!Vtl15CagUnitsTransfer::instance()->hasPresentUnit());
        QVERIFY(!presentAnalyzerNeedsUpdate());
        // Without an analyzer the answers match a model that never offers full functionality: too
        // old, but no update to ask for.
        QVERIFY(presentAnalyzerFirmwareTooOld());
        QVERIFY(!presentAnalyzerHasLiveDataLayoutFirmware());
        QVERIFY(!presentR57UsesLiveDataLayout());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
VTL_TEST_MAIN_CORE(TstFirmwareCapabilities)
#include "tst_firmwarecapabilities.moc"
