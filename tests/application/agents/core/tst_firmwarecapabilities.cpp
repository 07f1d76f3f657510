#include "FirmwareCapabilities.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

Vtl15CmgAnalyzerUnit unit(const QString& module, const QString& firmware)
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("Analyzer"), QStringLiteral("SB0001"),
                                         QStringLiteral("HWg"), firmware, module, QString(),
                                         Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("0000")));
}

} // namespace

class TstFirmwareCapabilities : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setFirmwareRequirementsLookup([](const QString& moduleId) {
            FirmwareRequirements requirements;
            if (moduleId == QLatin1String("OQT-R35")) {
                requirements.fullFunctionality = QStringLiteral("1.30");
                requirements.liveDataLayout = QStringLiteral("9.99");
            } else if (moduleId == QLatin1String("OQT-R57")) {
                requirements.fullFunctionality = QStringLiteral("0.00");
                requirements.liveDataLayout = QStringLiteral("1.10");
            }
            return requirements;
        });
    }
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
        QTest::newRow("text order would say above") << "1.9"
                                                    << "1.10" << false;
        QTest::newRow("two-digit major") << "10.00"
                                         << "9.98" << true;
        QTest::newRow("never offered") << "10.00"
                                       << "9.99" << false;
        QTest::newRow("always offered") << "0.00"
                                        << "0.00" << true;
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

        QVERIFY(unitNeedsUpdate(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.29"))));
        QVERIFY(unitFirmwareTooOld(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.29"))));
        QVERIFY(!unitNeedsUpdate(unit(QStringLiteral("OQT-R35"), QStringLiteral("FW1.30"))));
        QVERIFY(!unitFirmwareTooOld(unit(QStringLiteral("OQT-R35"), QStringLiteral("1.30"))));
        // A model that never offers full functionality is never asked to update.
        QVERIFY(!unitNeedsUpdate(unit(QStringLiteral("OQT-R18"), QStringLiteral("1.00"))));
        QVERIFY(unitR57UsesLiveDataLayout(unit(QStringLiteral("OQT-R57"), QStringLiteral("1.10"))));
        QVERIFY(!unitR57UsesLiveDataLayout(unit(QStringLiteral("OQT-R57"), QStringLiteral("1.9"))));
        QVERIFY(
            !unitR57UsesLiveDataLayout(unit(QStringLiteral("OQT-R35"), QStringLiteral("9.00"))));
    }

    void withoutConnectedAnalyzer()
    {
        QVERIFY(!Vtl15CagUnitsTransfer::instance()->hasPresentUnit());
        QVERIFY(!presentAnalyzerNeedsUpdate());
        QVERIFY(presentAnalyzerFirmwareTooOld());
        QVERIFY(!presentAnalyzerHasLiveDataLayoutFirmware());
        QVERIFY(!presentR57UsesLiveDataLayout());
    }
};

VTL_TEST_MAIN_CORE(TstFirmwareCapabilities)
#include "tst_firmwarecapabilities.moc"
