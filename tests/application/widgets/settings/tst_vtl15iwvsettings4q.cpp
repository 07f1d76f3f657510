// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The choice between the two- and the four-quadrant layout of a power page: the first layout
// follows the locally edited document, every change of the local or the analyzer's document
// switches only when the kind of model changes, the opened recording never switches, and a
// forced layout leaves the remembered one alone.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IwvSettings4Q.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Drives a page derived here whose layout hooks only log their calls, then compares the log with
// what a change of model has to cause. Setting an analyzer in one of the presenter's documents
// reaches the hooks directly, so the tests check the log without running an event loop. The
// documents belong to a shared presenter and outlive the pages, so the tests start from the same
// four-quadrant model, and the catalogue is filled before a model is looked up by name.
const QString kTwoQuadrantModel = QStringLiteral("OQT-R26");
const QString kFourQuadrantModel = QStringLiteral("OQT-R35");
// A second model of the four-quadrant kind, so that a test can change the model without changing
// the kind.
const QString kOtherFourQuadrantModel = QStringLiteral("OQT-R43");

Vtl15CpsGeneral& general(int source)
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(source)
        .currentMeasurementPoint()
        .general();
}

// Needs the installed models: the analyzer comes from the catalogue by its name, and setting it is
// what makes the document announce a change.
void setModel(int source, const QString& model)
{
    general(source).setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

class QuadrantPage final : public Vtl15IwvSettings4Q
{
public:
    explicit QuadrantPage(QWidget* parent = nullptr)
        : Vtl15IwvSettings4Q(parent)
    {
        // Called here and not left to the base constructor: while the base is being built, virtual
        // calls do not reach this class, and the log does not exist yet.
        initializeQuadrants();
    }

    void retranslate() override { }

    QStringList calls; // "4", "2", "save"

protected:
    void store() override { }
    void populate() override { }
    void load() override { }
    void updateEditable() override { }
    void showFourQuadrant(Vtl15CpsEvent&, Vtl15CpsAggregate&) override { calls << "4"; }
    void showTwoQuadrant(Vtl15CpsEvent&, Vtl15CpsAggregate&) override { calls << "2"; }
    void saveTwoQuadrantState() override { calls << "save"; }
};

} // namespace

class TstVtl15IwvSettings4Q : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        // Undoes what the previous test left in the shared documents; no page exists at this
        // point, so nothing is logged.
        for (int source = 0; source < 3; ++source)
            setModel(source, kFourQuadrantModel);
    }

    void modelDecidesTheQuadrants_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("fourQuadrant");
        QTest::newRow("R26 family") << kTwoQuadrantModel << false;
        QTest::newRow("R26K") << QStringLiteral("OQT-R26K") << false;
        QTest::newRow("R35") << kFourQuadrantModel << true;
        QTest::newRow("R43") << kOtherFourQuadrantModel << true;
        QTest::newRow("R64") << QStringLiteral("OQT-R64") << true;
        QTest::newRow("no model") << QString() << false;
    }
    void modelDecidesTheQuadrants()
    {
        QFETCH(QString, model);
        QFETCH(bool, fourQuadrant);
        // The row without a model has no name to look up; for the others a missing model would
        // otherwise pass as a two-quadrant one.
        if (!model.isEmpty())
            QVERIFY(Vtl15CmgModelCatalogue::instance().analyzerByName(model) != nullptr);
        setModel(0, model);

        QuadrantPage page;
        // The first layout is preceded by one save of the two-quadrant state, also when that
        // layout has two quadrants.
        QCOMPARE(page.calls, QStringList() << "save" << (fourQuadrant ? "4" : "2"));
        QCOMPARE(page.isFourQuadrant(), fourQuadrant);
        QCOMPARE(page.isFourQuadrantShown(), fourQuadrant);
    }

    void localDocumentSwitchesOnlyOnAChangeOfKind()
    {
        QuadrantPage page;
        page.calls.clear();

        // From R35 to R43 the kind stays four-quadrant, so neither the new model nor the bare
        // signal after it may call a hook.
        setModel(0, kOtherFourQuadrantModel);
        emit Vtl15CagPresenterSettings::instance()->settings(0).signalDataChanged();
        QVERIFY(page.calls.isEmpty());

        setModel(0, kTwoQuadrantModel);
        // The whole log is compared, so this also shows that a later switch does not save the
        // two-quadrant state again.
        QCOMPARE(page.calls, QStringList() << "2");
        QVERIFY(!page.isFourQuadrantShown());
        setModel(0, kFourQuadrantModel);
        QCOMPARE(page.calls,
                 QStringList() << "2"
                               << "4");
        QVERIFY(page.isFourQuadrantShown());
    }

    void analyzerDocumentSwitchesToo()
    {
        QuadrantPage page;
        page.setEditable(Vtl15IwvSettings::SourceType_Analyzer);
        page.calls.clear();

        // Whichever document the page shows, both documents re-evaluate the layout.
        setModel(0, kTwoQuadrantModel);
        QCOMPARE(page.calls, QStringList() << "2");
        // The analyzer's document goes from R35 to R43, both four-quadrant, yet the page switches:
        // the new kind is compared with the layout now remembered, two-quadrant since the local
        // change, and not with the document's earlier model.
        setModel(1, kOtherFourQuadrantModel);
        QCOMPARE(page.calls,
                 QStringList() << "2"
                               << "4");
        QVERIFY(page.isFourQuadrantShown());
    }

    void recordingDocumentNeverSwitches()
    {
        QuadrantPage page;
        page.setEditable(Vtl15IwvSettings::SourceType_Recording);
        page.calls.clear();
        setModel(2, kTwoQuadrantModel);
        QVERIFY(page.calls.isEmpty());
        QVERIFY(page.isFourQuadrantShown());
    }

    void forcedLayoutKeepsTheRememberedOne()
    {
        QuadrantPage page;
        page.calls.clear();
        // Forcing calls the hook even though four quadrants are already shown, unlike a change of
        // model.
        page.setFourQuadrant(true);
        page.setFourQuadrant(false);
        QCOMPARE(page.calls,
                 QStringList() << "4"
                               << "2");
        QVERIFY(page.isFourQuadrantShown());

        // The remembered layout alone decides: the same kind of model does not switch back.
        setModel(0, kOtherFourQuadrantModel);
        QCOMPARE(page.calls.size(), 2);
    }

    void connectionsEndWithThePage()
    {
        auto* page = new QuadrantPage;
        delete page;
        // The deleted page remembered four quadrants, so a connection left over would see a change
        // of kind and call a hook. Nothing is compared: the test passes by getting through both
        // changes.
        setModel(0, kTwoQuadrantModel); // would reach a deleted page
        setModel(1, kTwoQuadrantModel);
    }
};

VTL_TEST_MAIN(TstVtl15IwvSettings4Q)
#include "tst_vtl15iwvsettings4q.moc"
