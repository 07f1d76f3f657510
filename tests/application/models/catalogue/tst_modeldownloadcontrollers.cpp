// The download controllers the program's models own once installed: each model of the R35
// generation and of the R26 family with a device store downloads through the controller of its
// card layout, the models whose controllers are not built yet answer none.
#include "ModelModules.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcdR35.h"
#include "Vtl15CcgMainModuleUtilities.h"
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
        // The model whose card layout the controller reads: a variant reads its family's.
        QTest::addColumn<QString>("layout");
        QTest::newRow("R35") << Vtl15CmgR35ModuleId::name() << "Vtl15::Vtl15CcdR35"
                             << Vtl15CmgR35ModuleId::name();
        QTest::newRow("R35B") << Vtl15CmgR35bModuleId::name() << "Vtl15::Vtl15CcdR35"
                              << Vtl15CmgR35ModuleId::name();
        QTest::newRow("R35M") << Vtl15CmgR35mModuleId::name() << "Vtl15::Vtl15CcdR35"
                              << Vtl15CmgR35ModuleId::name();
        QTest::newRow("R43") << Vtl15CmgR43ModuleId::name() << "Vtl15::Vtl15CcdR43"
                             << Vtl15CmgR43ModuleId::name();
        QTest::newRow("R64") << Vtl15CmgR64ModuleId::name() << "Vtl15::Vtl15CcdR64"
                             << Vtl15CmgR64ModuleId::name();
        QTest::newRow("R69") << Vtl15CmgR69ModuleId::name() << "Vtl15::Vtl15CcdR69"
                             << Vtl15CmgR69ModuleId::name();
        QTest::newRow("R69P") << Vtl15CmgR69pModuleId::name() << "Vtl15::Vtl15CcdR69"
                              << Vtl15CmgR69ModuleId::name();
        QTest::newRow("R82") << Vtl15CmgR82ModuleId::name() << "Vtl15::Vtl15CcdR82"
                             << Vtl15CmgR82ModuleId::name();
        QTest::newRow("R18") << Vtl15CmgR18ModuleId::name() << "Vtl15::Vtl15CcdR18"
                             << Vtl15CmgR18ModuleId::name();
        QTest::newRow("R18P") << Vtl15CmgR18pModuleId::name() << "Vtl15::Vtl15CcdR18"
                              << Vtl15CmgR18ModuleId::name();
        QTest::newRow("R26") << Vtl15CmgR26ModuleId::name() << "Vtl15::Vtl15CcdR26"
                             << Vtl15CmgR26ModuleId::name();
        QTest::newRow("R26K") << Vtl15CmgR26kModuleId::name() << "Vtl15::Vtl15CcdR26"
                              << Vtl15CmgR26ModuleId::name();
        QTest::newRow("R26KX") << Vtl15CmgR26kxModuleId::name() << "Vtl15::Vtl15CcdR26"
                               << Vtl15CmgR26ModuleId::name();
        QTest::newRow("R57") << QStringLiteral("OQT-R57") << "Vtl::CollectOQTR57DataInformation"
                             << QStringLiteral("OQT-R57");
        QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57") << "Vtl::CollectHQZR57DataInformation"
                                 << QStringLiteral("HQZ-R57");
        QTest::newRow("DVX-R91") << QStringLiteral("DVX-R91") << "Vtl::CollectDVXR91DataInformation"
                                 << QStringLiteral("DVX-R91");
        QTest::newRow("JMV-R91") << QStringLiteral("JMV-R91") << "Vtl::CollectJmvR91DataInformation"
                                 << QStringLiteral("JMV-R91");
        QTest::newRow("DVX-R91-PS")
            << QStringLiteral("DVX-R91-PS") << "Vtl::CollectDVXR91psDataInformation"
            << QStringLiteral("DVX-R91-PS");
    }

    // The controller is the model's own and finds its card layout through the installed modules.
    void controllerOfEachModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, controller);
        QFETCH(QString, layout);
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
        // The layout is the one its family's module describes, not a sibling family's.
        QVERIFY(download->dirTreeSpecs());
        QCOMPARE(download->dirTreeSpecs(), Vtl15CcgMainModuleUtilities::dirTreeSpecs(layout));
    }
};

VTL_TEST_MAIN_CORE(TstModelDownloadControllers)
#include "tst_modeldownloadcontrollers.moc"
