#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A model whose communicator has no device store.
class StorelessModule final : public Vtl15IcgMainModule
{
public:
    struct Communicator final : Vtl15IcgCommunicator
    {
        Vtl15IcgAnalyzerValidator* validator() override { return nullptr; }
        Vtl15IctStorage* storage() override
        {
            ++asked;
            return nullptr;
        }
        Vtl15Icd* documentController() override { return nullptr; }
        int asked = 0;
    };

    const Vtl15ImgModuleDescription* moduleDescription() const override { return nullptr; }
    Vtl15IcgCommunicator* communicator() override { return &bundle; }
    Communicator bundle;
};

} // namespace

class TstVtl15IcgMainModule : public QObject
{
    Q_OBJECT

private slots:
    void installWithoutAStoreDoesNothingMore()
    {
        StorelessModule module;
        module.install();
        QCOMPARE(module.bundle.asked, 1);
        QCOMPARE(module.communicator(), module.communicator());
        QVERIFY(!module.settings());
        QVERIFY(!module.importStrategyFactory());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15IcgMainModule)
#include "tst_vtl15icgmainmodule.moc"
