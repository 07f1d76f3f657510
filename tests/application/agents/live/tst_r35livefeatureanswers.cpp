// ctest-links: vtl_models_catalogue
// The live payloads of the R35 family ask the connected analyzer which quadrant set and which
// harmonic set it sends: the R57 line's models from their firmware on send the reduced quadrant
// set, the Linux meters the extended harmonic set, every other model and no analyzer neither.
#include "FirmwareCapabilities.h"
#include "ModelModules.h"
#include "R35LiveFeatureAnswers.h"
#include "R35LiveFeatures.h"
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

class TstR35LiveFeatureAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void cleanup()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        R35LiveFeatures::setReducedQuadrantSetProvider(nullptr);
        R35LiveFeatures::setExtendedHarmonicSetProvider(nullptr);
    }

    void presentAnalyzerDecides_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("extended");
        QTest::newRow("OQT-R57 at its threshold") << "OQT-R57"
                                                  << "1.26" << true << true;
        QTest::newRow("OQT-R57 below it") << "OQT-R57"
                                          << "1.25" << false << true;
        // Versions compare as numbers: 1.100 is above 1.26.
        QTest::newRow("OQT-R57 at 1.100") << "OQT-R57"
                                          << "1.100" << true << true;
        QTest::newRow("HQZ-R57 below its own threshold") << "HQZ-R57"
                                                         << "1.26" << false << true;
        QTest::newRow("HQZ-R57 at it") << "HQZ-R57"
                                       << "1.27" << true << true;
        QTest::newRow("DVX-R91, a Linux meter outside the line") << "DVX-R91"
                                                                 << "1.40" << false << true;
        QTest::newRow("OQT-R69P") << "OQT-R69P"
                                  << "1.40" << false << false;
        QTest::newRow("an unknown model") << "OQT-X99"
                                          << "1.40" << false << false;
        QTest::newRow("no analyzer") << QString() << QString() << false << false;
    }

    void presentAnalyzerDecides()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(bool, reduced);
        QFETCH(bool, extended);
        const Vtl15CmgAnalyzerUnit analyzer =
            module.isEmpty() ? Vtl15CmgAnalyzerUnit() : unit(module, firmware);
        QCOMPARE(R35LiveFeatureAnswers::reducedQuadrantSet(analyzer), reduced);
        QCOMPARE(R35LiveFeatureAnswers::extendedHarmonicSet(analyzer), extended);

        // Installed, the payloads' questions are asked about the present unit.
        R35LiveFeatureAnswers::install();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(analyzer);
        QCOMPARE(R35LiveFeatures::reducedQuadrantSet(), reduced);
        QCOMPARE(R35LiveFeatures::extendedHarmonicSet(), extended);
        // The firmware checks give the same answer about the present analyzer.
        QCOMPARE(presentR57UsesLiveDataLayout(), reduced);
        QCOMPARE(unitR57UsesLiveDataLayout(analyzer), reduced);
    }

    // The second layout of live data is a question of the firmware for every model; the R57
    // line alone sends its reduced quadrant set by it.
    void liveDataLayoutFirmware_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("layout");
        QTest::newRow("OQT-R57 at its threshold") << "OQT-R57"
                                                  << "1.26" << true;
        QTest::newRow("OQT-R57 below it") << "OQT-R57"
                                          << "1.25" << false;
        QTest::newRow("HQZ-R57 at its threshold") << "HQZ-R57"
                                                  << "1.27" << true;
        QTest::newRow("an unknown model") << "OQT-X99"
                                          << "9.00" << false;
        QTest::newRow("no analyzer") << QString() << QString() << false;
    }

    void liveDataLayoutFirmware()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(bool, layout);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            module.isEmpty() ? Vtl15CmgAnalyzerUnit() : unit(module, firmware));
        QCOMPARE(presentAnalyzerHasLiveDataLayoutFirmware(), layout);
        QCOMPARE(presentR57UsesLiveDataLayout(), layout);
    }
};

VTL_TEST_MAIN_CORE(TstR35LiveFeatureAnswers)
#include "tst_r35livefeatureanswers.moc"
