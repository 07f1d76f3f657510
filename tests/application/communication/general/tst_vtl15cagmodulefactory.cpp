// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15IeimImportStrategy.h"
#include "Vtl15IeimImportStrategyFactory.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeModule;

namespace {

// Accepts the sources whose path begins with its prefix and counts its trials.
class PrefixImports final : public Vtl15IeimImportStrategyFactory
{
public:
    explicit PrefixImports(const QString& prefix)
        : m_prefix(prefix)
    {
    }
    Status import(const QString& sourcePath) const override
    {
        ++trials;
        return sourcePath.startsWith(m_prefix) ? Status_Ok : Status_NotSupported;
    }
    std::unique_ptr<Vtl15IeimImportStrategy>
    createStrategy(const QString&, const QString&, const Vtl15CmtDateTimeRange&, int) const override
    {
        return nullptr;
    }
    mutable int trials = 0;

private:
    QString m_prefix;
};

} // namespace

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

    // The first installed module whose strategies accept the source; a module without
    // strategies is not asked.
    void moduleForImport_data()
    {
        QTest::addColumn<bool>("r18Strategies");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("trials");
        // The R18 takes the sources under "/cards/F-", the R18p every source under "/cards/".
        QTest::newRow("second model's") << true << "/cards/F9-0001"
                                        << "OQT-R18p" << 2;
        QTest::newRow("both accept: first installed") << true << "/cards/F-0001"
                                                      << "OQT-R18" << 1;
        QTest::newRow("nobody's") << true << "/elsewhere" << QString() << 2;
        QTest::newRow("without strategies skipped") << false << "/cards/F-0001"
                                                    << "OQT-R18p" << 1;
    }

    void moduleForImport()
    {
        QFETCH(bool, r18Strategies);
        QFETCH(QString, source);
        QFETCH(QString, module);
        QFETCH(int, trials);
        PrefixImports r18(QStringLiteral("/cards/F-"));
        PrefixImports r18p(QStringLiteral("/cards/"));
        m_r18.setImportStrategyFactory(r18Strategies ? &r18 : nullptr);
        m_r18p.setImportStrategyFactory(&r18p);
        Vtl15IcgMainModule* found = Vtl15CagModuleFactory::instance()->moduleForImport(source);
        m_r18.setImportStrategyFactory(nullptr);
        m_r18p.setImportStrategyFactory(nullptr);
        QCOMPARE(found ? found->moduleDescription()->moduleId() : QString(), module);
        QCOMPARE(r18.trials + r18p.trials, trials);
    }

    // The screens' lists leave out what the models' analyzer features name simulated analyzers
    // and (listed) Linux meters, keeping the installation order; the module names do not count.
    void listsByAnalyzerFeatures()
    {
        Vtl15CagModuleFactory factory;
        FakeModule meter(QStringLiteral("DVX-R99"), QStringLiteral("D"));
        meter.setLinuxMeter(true);
        FakeModule simulator(QStringLiteral("OQT-R35"), QStringLiteral("S"));
        simulator.setSimulator(true);
        FakeModule r69p(QStringLiteral("OQT-R69P"), QStringLiteral("P"));
        for (FakeModule* module : {&meter, &simulator, &r69p})
            factory.installModule(module);
        using Modules = QList<Vtl15IcgMainModule*>;
        QCOMPARE(factory.listedModules(), Modules{&r69p});
        QCOMPARE(factory.modulesWithoutSimulators(), (Modules{&meter, &r69p}));
        QVERIFY(Vtl15CagModuleFactory().listedModules().isEmpty());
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
