// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeModule;

// The factory's lookups and the main-module utilities over it.
class TstVtl15CagModuleFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_r18.store().addTransport(QStringLiteral("OQT-R18"), Vtl15Imd::Medium_Usb);
        Vtl15CagModuleFactory::instance()->installModule(&m_r18);
        Vtl15CagModuleFactory::instance()->installModule(&m_r18p);
    }

    void installingInstallsTheStoreOnce()
    {
        QCOMPARE(m_r18.store().installations(), 1);
        QCOMPARE(m_r18.store().transfers().size(), 1);
        QTest::ignoreMessage(QtWarningMsg, "unable to install NULL module");
        Vtl15CagModuleFactory::instance()->installModule(nullptr);
        QCOMPARE(Vtl15CagModuleFactory::instance()->modules().size(), 2);
    }

    void lookups()
    {
        Vtl15CagModuleFactory* factory = Vtl15CagModuleFactory::instance();
        QCOMPARE(factory->moduleByName(QStringLiteral("OQT-R18p")), &m_r18p);
        QVERIFY(!factory->moduleByName(QStringLiteral("OQT-R99")));
        // The R18p prefix is also an R18 one: the module the descriptor names decides.
        QCOMPARE(factory->moduleAcceptingAnalyzer(
                     m_r18p.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_GSM)),
                 &m_r18p);
        Vtl15Imd unnamed = m_r18p.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Usb);
        unnamed.setModule(QStringLiteral("unknown"));
        QCOMPARE(factory->moduleAcceptingAnalyzer(unnamed), &m_r18);
        QTest::ignoreMessage(QtWarningMsg, "descriptor not valid.");
        QVERIFY(!factory->moduleAcceptingAnalyzer(Vtl15Imd()));
    }

    void utilitiesByModuleName()
    {
        QCOMPARE(Vtl15CcgMainModuleUtilities::mainModule(QStringLiteral("OQT-R18")), &m_r18);
        QCOMPARE(Vtl15CcgMainModuleUtilities::analyzerType(QStringLiteral("OQT-R18")), 3);
        QVERIFY(Vtl15CcgMainModuleUtilities::analyzerSpecs(QStringLiteral("OQT-R18")));
        QVERIFY(Vtl15CcgMainModuleUtilities::analyzerValidator(QStringLiteral("OQT-R18")));
        // No link open: no settings controller, though the store has transports.
        QVERIFY(!Vtl15CcgMainModuleUtilities::settingsController(QStringLiteral("OQT-R18")));
    }

    // An unknown name answers the no-analyzer type and nulls, without warnings.
    void utilitiesWithoutTheModel()
    {
        QCOMPARE(Vtl15CcgMainModuleUtilities::analyzerType(QStringLiteral("OQT-R99")),
                 Vtl15ImgModuleDescription::kNoAnalyzerType);
        QVERIFY(!Vtl15CcgMainModuleUtilities::analyzerSpecs(QStringLiteral("OQT-R99")));
        QVERIFY(!Vtl15CcgMainModuleUtilities::dirTreeSpecs(QStringLiteral("OQT-R99")));
        QVERIFY(!Vtl15CcgMainModuleUtilities::analyzerValidator(QStringLiteral("OQT-R99")));
    }

private:
    FakeModule m_r18{QStringLiteral("OQT-R18"), QStringLiteral("F")};
    FakeModule m_r18p{QStringLiteral("OQT-R18p"), QStringLiteral("F9")};
};

VTL_TEST_MAIN_CORE(TstVtl15CagModuleFactory)
#include "tst_vtl15cagmodulefactory.moc"
