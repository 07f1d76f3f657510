// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "ModuleInstallation.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <algorithm>

using namespace Vtl15;

namespace {

// Keeps the order of the modules, so comparing the names also checks the sequence, and a failure
// shows names instead of pointers.
QStringList idsOf(const QList<Vtl15IcgMainModule*>& modules)
{
    QStringList ids;
    for (Vtl15IcgMainModule* module : modules)
        ids << moduleIdOf(module);
    return ids;
}

} // namespace

class TstModuleInstallation : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row. The creators are registered outside
    // the test object, so those of the previous run are cleared first.
    void init()
    {
        clearModuleCreators();
        // Registered in another order than they are installed.
        QStringList order = installationOrder(true);
        std::reverse(order.begin(), order.end());
        // The creator for OQT-R82 is registered for every row, so in the normal start the model is
        // absent because of the switch and not for want of a creator. The name is captured by
        // value because the creator runs after the loop has ended.
        for (const QString& moduleId : order)
            registerModuleCreator(moduleId,
                                  [moduleId] { return new VtlTest::FakeModule(moduleId, "X"); });
    }

    void installsInTheFixedOrder_data()
    {
        QTest::addColumn<bool>("withR82");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("withoutSimulators");
        const QStringList all{"OQT-R18", "OQT-R18P", "OQT-R26",  "OQT-R26K", "OQT-R26KX",
                              "OQT-R35", "OQT-R35B", "OQT-R35M", "OQT-R43",  "OQT-R57",
                              "OQT-R64", "OQT-R69",  "OQT-R69P", "DVX-R91",  "DVX-R91-PS",
                              "HQZ-R57", "JMV-R91"};
        const QStringList listed{"OQT-R18",  "OQT-R26",  "OQT-R26K", "OQT-R26KX", "OQT-R35",
                                 "OQT-R35B", "OQT-R35M", "OQT-R43",  "OQT-R64",   "OQT-R69"};
        QStringList noSimulators = all;
        noSimulators.removeAll("OQT-R18P");
        noSimulators.removeAll("OQT-R69P");
        QTest::newRow("normal start") << false << all << listed << noSimulators;
        QStringList allR82 = all;
        // OQT-R82 takes the place directly before HQZ-R57, that is after DVX-R91-PS.
        allR82.insert(allR82.indexOf("HQZ-R57"), "OQT-R82");
        QStringList noSimulatorsR82 = noSimulators;
        noSimulatorsR82.insert(noSimulatorsR82.indexOf("HQZ-R57"), "OQT-R82");
        // The listed models do not contain HQZ-R57, so there OQT-R82 simply comes last.
        QTest::newRow("--oqtR82") << true << allR82 << (QStringList(listed) << "OQT-R82")
                                  << noSimulatorsR82;
    }
    void installsInTheFixedOrder()
    {
        QFETCH(bool, withR82);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, withoutSimulators);
        Vtl15CagModuleFactory factory;
        // The returned list and the content of the factory must agree, so both are compared with
        // the same names.
        QCOMPARE(idsOf(installModules(factory, withR82)), installed);
        QCOMPARE(idsOf(factory.modules()), installed);
        QCOMPARE(idsOf(listedModules(factory)), listed);
        QCOMPARE(idsOf(modulesWithoutSimulators(factory)), withoutSimulators);
        QCOMPARE(factory.moduleByName("OQT-R82") != nullptr, withR82);
        QCOMPARE(moduleIdOf(defaultModule(factory, "OQT-R35")), QStringLiteral("OQT-R35"));
        // An unknown name falls back to OQT-R18, the first installed model.
        QCOMPARE(moduleIdOf(defaultModule(factory, "no such model")), QStringLiteral("OQT-R18"));
    }

    void missingModelsAreSkipped()
    {
        // Drops the creators that init has just registered, so that only OQT-R35 can be made.
        clearModuleCreators();
        registerModuleCreator("OQT-R35", [] { return new VtlTest::FakeModule("OQT-R35", "SA"); });
        Vtl15CagModuleFactory factory;
        // Each call covers one warning, and QtTest fails the test if an announced warning does not
        // come. Counting from 1 leaves out the one model that has a creator: 17 models in the
        // order give 16 warnings.
        for (int i = 1; i < installationOrder(false).size(); ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no module of the model"));
        const QList<Vtl15IcgMainModule*> modules = installModules(factory, false);
        QCOMPARE(idsOf(modules), QStringList{"OQT-R35"});
        // An empty factory has no first model to fall back to, so the result is null.
        QCOMPARE(defaultModule(Vtl15CagModuleFactory(), "OQT-R35"), nullptr);
    }
};

VTL_TEST_MAIN_CORE(TstModuleInstallation)
#include "tst_moduleinstallation.moc"
