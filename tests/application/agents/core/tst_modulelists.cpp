// ctest-links: vtl_models_catalogue
#include "CatalogueLookups.h"
#include "FirmwareCapabilities.h"
#include "ModelModules.h"
#include "ModelRoles.h"
#include "ModuleLists.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The order of the factory is kept, so the comparisons below check the sequence as well as the
// content.
QStringList idsOf(const QList<Vtl15IcgMainModule*>& modules)
{
    QStringList ids;
    for (Vtl15IcgMainModule* module : modules)
        ids << moduleIdOf(module);
    return ids;
}

// The names are compared with their case, including the small x of OQT-R26Kx. The order matters
// too, since the tests compare whole lists.
const QStringList kInstalled{"OQT-R18", "OQT-R18P", "OQT-R26",  "OQT-R26K", "OQT-R26Kx",
                             "OQT-R35", "OQT-R35B", "OQT-R35M", "OQT-R43",  "OQT-R57",
                             "OQT-R64", "OQT-R69",  "OQT-R69P", "DVX-R91",  "DVX-R91-PS",
                             "HQZ-R57", "JMV-R91"};
// Seven of the installed models are not offered: the simulators OQT-R18P and OQT-R69P, then
// OQT-R57, HQZ-R57, JMV-R91 and the two DVX models.
const QStringList kListed{"OQT-R18",  "OQT-R26",  "OQT-R26K", "OQT-R26Kx", "OQT-R35",
                          "OQT-R35B", "OQT-R35M", "OQT-R43",  "OQT-R64",   "OQT-R69"};

} // namespace

// The installed models as the program installs them, and the lists the screens offer.
class TstModuleLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fills the factory shared by the whole program once for all tests; false leaves out
        // OQT-R82, which the first test relies on.
        QVERIFY(installProgramModels(false));
        installCatalogueLookups();
    }

    void programInstallsTheModelsInTheirOrder()
    {
        const Vtl15CagModuleFactory& factory = *Vtl15CagModuleFactory::instance();
        QCOMPARE(idsOf(factory.modules()), kInstalled);
        QCOMPARE(idsOf(factory.listedModules()), kListed);
        QStringList withoutSimulators = kInstalled;
        withoutSimulators.removeAll("OQT-R18P");
        withoutSimulators.removeAll("OQT-R69P");
        QCOMPARE(idsOf(factory.modulesWithoutSimulators()), withoutSimulators);
        QCOMPARE(factory.moduleByName("OQT-R82"), nullptr);
        QCOMPARE(moduleIdOf(defaultModule(factory, "OQT-R35")), QStringLiteral("OQT-R35"));
        // Names are matched with their case, so the lower-case form counts as unknown and gives
        // the fallback OQT-R18.
        QCOMPARE(moduleIdOf(defaultModule(factory, "oqt-r35")), QStringLiteral("OQT-R18"));
        QCOMPARE(defaultModule(Vtl15CagModuleFactory(), "OQT-R35"), nullptr);
    }

    void r82OnlyWithItsSwitch()
    {
        // A factory of its own keeps OQT-R82 out of the shared one, so the tests do not depend on
        // their order.
        Vtl15CagModuleFactory factory;
        installModelModules(factory, true, nullptr);
        QStringList installed = kInstalled;
        installed.insert(installed.indexOf("HQZ-R57"), "OQT-R82");
        QCOMPARE(idsOf(factory.modules()), installed);
        // The additional model is appended to the offered list, whereas among the installed ones
        // it stands before HQZ-R57.
        QCOMPARE(idsOf(factory.listedModules()), QStringList(kListed) << "OQT-R82");
    }

    void rolesComeFromTheInstalledModels()
    {
        const ModelRoles r18p = modelRoles("OQT-R18P");
        QVERIFY(r18p.simulator);
        QVERIFY(!r18p.serialPattern.isEmpty());
        QCOMPARE(r18p.serialLength, 6);
        QVERIFY(!modelRoles("OQT-R35").simulator);
        QVERIFY(modelRoles("HQZ-R57").r57Family);
        QVERIFY(!modelRoles("OQT-R35").familyKey.isEmpty());
        // Every model that offers full functionality names a version the checks can compare.
        for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
            // The requirement is compared with itself: a version that can be read always meets
            // itself, so a failure means that the text cannot be compared. Models that do not
            // offer full functionality are passed over.
            const QString required = firmwareRequirements(moduleIdOf(module)).fullFunctionality;
            QVERIFY2(!requirementOffered(required) || firmwareMeets(required, required),
                     qPrintable(moduleIdOf(module) + QLatin1Char(' ') + required));
        }
    }
};

VTL_TEST_MAIN_CORE(TstModuleLists)
#include "tst_modulelists.moc"
