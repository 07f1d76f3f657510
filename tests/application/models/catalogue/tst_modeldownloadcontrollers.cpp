// The download controllers the program's models own once installed: each model of the R35
// generation and of the R26 family with a device store downloads through the controller of its
// card layout, the models whose controllers are not built yet answer none.
#include "ModelModules.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcdR35.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmgR18pModuleId.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmgR26kModuleId.h"
#include "Vtl15CmgR26kxModuleId.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmgR35bModuleId.h"
#include "Vtl15CmgR35mModuleId.h"
#include "Vtl15CmgR43ModuleId.h"
#include "Vtl15CmgR64ModuleId.h"
#include "Vtl15CmgR69ModuleId.h"
#include "Vtl15CmgR69pModuleId.h"
#include "Vtl15CmgR82ModuleId.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstModelDownloadControllers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(true)); }

    void controllerOfEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("controller");
        QTest::newRow("R35") << Vtl15CmgR35ModuleId::name() << "Vtl15::Vtl15CcdR35";
        QTest::newRow("R35B") << Vtl15CmgR35bModuleId::name() << "Vtl15::Vtl15CcdR35";
        QTest::newRow("R35M") << Vtl15CmgR35mModuleId::name() << "Vtl15::Vtl15CcdR35";
        QTest::newRow("R43") << Vtl15CmgR43ModuleId::name() << "Vtl15::Vtl15CcdR43";
        QTest::newRow("R64") << Vtl15CmgR64ModuleId::name() << "Vtl15::Vtl15CcdR64";
        QTest::newRow("R69") << Vtl15CmgR69ModuleId::name() << "Vtl15::Vtl15CcdR69";
        QTest::newRow("R69P") << Vtl15CmgR69pModuleId::name() << "Vtl15::Vtl15CcdR69";
        QTest::newRow("R82") << Vtl15CmgR82ModuleId::name() << "Vtl15::Vtl15CcdR82";
        QTest::newRow("R18") << Vtl15CmgR18ModuleId::name() << "Vtl15::Vtl15CcdR18";
        QTest::newRow("R18P") << Vtl15CmgR18pModuleId::name() << "Vtl15::Vtl15CcdR18";
        QTest::newRow("R26") << Vtl15CmgR26ModuleId::name() << "Vtl15::Vtl15CcdR26";
        QTest::newRow("R26K") << Vtl15CmgR26kModuleId::name() << "Vtl15::Vtl15CcdR26";
        QTest::newRow("R26KX") << Vtl15CmgR26kxModuleId::name() << "Vtl15::Vtl15CcdR26";
        QTest::newRow("R57") << QStringLiteral("OQT-R57") << "Vtl::CollectOQTR57DataInformation";
        QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57")
                                 << "Vtl::CollectHQZR57DataInformation";
        QTest::newRow("DVX-R91") << QStringLiteral("DVX-R91")
                                 << "Vtl::CollectDVXR91DataInformation";
        QTest::newRow("JMV-R91") << QStringLiteral("JMV-R91")
                                 << "Vtl::CollectJmvR91DataInformation";
        QTest::newRow("DVX-R91-PS")
            << QStringLiteral("DVX-R91-PS") << "Vtl::CollectDVXR91psDataInformation";
    }

    // The controller is the model's own and finds its card layout through the installed modules.
    void controllerOfEachModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, controller);
        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QVERIFY(module->communicator());
        Vtl15Icd* found = module->communicator()->documentController();
        if (controller.isEmpty()) {
            QVERIFY(!found);
            return;
        }
        auto* download = qobject_cast<Vtl15CcdR35*>(found);
        QVERIFY(download);
        QCOMPARE(QString::fromLatin1(download->metaObject()->className()), controller);
        QVERIFY(download->dirTreeSpecs());
    }
};

VTL_TEST_MAIN_CORE(TstModelDownloadControllers)
#include "tst_modeldownloadcontrollers.moc"
