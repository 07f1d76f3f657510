// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The current page over the presenter's documents: switching phase current events on switches
// waveform logging after events on, the min/max period follows the main averaging and keeps a
// code the model does not offer, the N limits follow N current recording, the DC group follows
// the clamps, the waveform texts follow the model, and other sources are read-only.
#include "ModelModules.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinMax.h"
#include "Vtl15CwvCurrent.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

namespace {

// The model init() gives to all three documents; its waveform caption is the one that mentions RMS
// 1/2.
const QString kModel = QStringLiteral("OQT-R35");
constexpr int kAfterEvent = 1;
// Together with kL1 this addresses the limit that the maximum box of PhaseLMinMax stores, as
// limitsFollowEventAndNeutral checks.
constexpr int kUpper = 2;
constexpr int kL1 = 7;

Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// Looks the model up by name in the catalogue, so installProgramModels() must have run first;
// initTestCase() sees to that.
void setModel(int source, const QString& model)
{
    point(source).general().setAnalyzer(Vtl15CmgModelCatalogue::instance().analyzerByName(model));
}

// Finds a widget by type and object name at any depth. A missing name or a wrong type ends the
// whole run through qFatal(), so callers can use the result without a null check.
template <typename T>
T* child(QWidget& page, const char* name)
{
    T* found = page.findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

} // namespace

// The tests set up a document through point(), build a page, refresh() it and act on widgets found
// by object name. Several expectations depend on what the model and the mains system allow, so
// some tests read a setting back after writing it and skip when the document did not keep it.
class TstVtl15CwvCurrent : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), which already needs the catalogue.
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    void init()
    {
        for (int source = 0; source < 3; ++source) {
            // The model comes first because the clamps a document accepts can depend on it.
            setModel(source, kModel);
            Vtl15CpsGeneral& general = point(source).general();
            general.setClampsType(1);
            // Any test that needs the min/max period enabled relies on this code; code 1,
            // half-period averaging, disables it.
            general.setAveragingTime(13);
            general.setNCurrentEnabled(true);
            point(source).event().setEventChecked(MTCurrent, false);
            point(source).event().setEventChecked(MTCurrentCF, false);
            // Cleared together with the events, so that phaseEventsSwitchWaveformsOn can see the
            // waveforms come on by themselves.
            point(source).oscillogram().setChecked(kAfterEvent, MTCurrent, false);
        }
    }

    void phaseEventsSwitchWaveformsOn()
    {
        Vtl15CwvCurrent page;
        page.refresh();
        auto* logEvents = child<QCheckBox>(page, "PhaseLogEvents");
        auto* waveforms = child<QCheckBox>(page, "LogWaveformsAfterEvent");
        QVERIFY(logEvents->isEnabled());
        QVERIFY(!waveforms->isChecked());

        // One click must change two settings: the event, and the waveform logging that follows it.
        logEvents->click();
        QVERIFY(point(0).event().isEventChecked(MTCurrent));
        QVERIFY(waveforms->isChecked());
        QVERIFY(waveforms->isEnabled());
        QVERIFY(point(0).oscillogram().isChecked(kAfterEvent, MTCurrent));

        // Switching events off leaves the waveforms alone; switching waveforms off stays off.
        waveforms->click();
        // The events are still on here, so the link acts when events are switched on and does not
        // force the waveforms back at a later store.
        QVERIFY(!point(0).oscillogram().isChecked(kAfterEvent, MTCurrent));
        logEvents->click();
        QVERIFY(!point(0).event().isEventChecked(MTCurrent));
        QVERIFY(!waveforms->isChecked());
    }

    void limitsFollowEventAndNeutral_data()
    {
        QTest::addColumn<bool>("neutral");
        QTest::newRow("N current recorded") << true;
        QTest::newRow("N current not recorded") << false;
    }

    void limitsFollowEventAndNeutral()
    {
        QFETCH(bool, neutral);
        // init() leaves the events off, and the limits are enabled only while they are logged;
        // without this line the N row would be disabled for both data rows.
        point(0).event().setEventChecked(MTCurrent, true);
        point(0).general().setNCurrentEnabled(neutral);
        if (point(0).general().isNCurrentEnabled() != neutral)
            QSKIP("the mains system decides the N current here");
        Vtl15CwvCurrent page;
        page.refresh();
        auto* phaseL = child<Vtl15CwgMinMax>(page, "PhaseLMinMax");
        auto* phaseN = child<Vtl15CwgMinMax>(page, "PhaseNMinMax");
        QVERIFY(phaseL->maximumSpinBox()->isEnabled());
        QCOMPARE(phaseN->maximumSpinBox()->isEnabled(), neutral);
        QCOMPARE(phaseN->minimumSpinBox()->isEnabled(), neutral);

        phaseL->maximumSpinBox()->setValue(4.5);
        emit phaseL->maximumSpinBox()->signalChanged();
        // The edit of the maximum box lands in the upper threshold of channel 7, in the same unit
        // as typed.
        QCOMPARE(point(0).event().eventThreshold(MTCurrent, kUpper, kL1), 4.5);
    }

    void averagingPeriod()
    {
        const QList<quint8> offered = point(0).choice().shortAveragingTimes();
        QVERIFY(!offered.isEmpty());
        // The last offered code should select the last item: with four codes, index 3. This checks
        // that the list and the codes run in the same order.
        point(0).general().setCurrentAveragingTime(offered.last());
        Vtl15CwvCurrent page;
        page.refresh();
        auto* averaging = child<Vtl15CwgComboBox>(page, "AveragingTime");
        QCOMPARE(averaging->count(), offered.size());
        QCOMPARE(averaging->currentIndex(), offered.size() - 1);
        QVERIFY(averaging->isEnabled());

        // A stored code the model does not offer shows no item, and an edit elsewhere keeps it.
        point(0).general().setCurrentAveragingTime(9);
        page.refresh();
        // Index -1 is how a combo box shows that nothing is selected.
        QCOMPARE(averaging->currentIndex(), -1);
        // A click on an unrelated check box makes the page store itself. With no item selected
        // there is no code to take from the list, so the stored 9 has to be left alone.
        child<QCheckBox>(page, "CrestFactorLogEvents")->click();
        QVERIFY(point(0).event().isEventChecked(MTCurrentCF));
        QCOMPARE(point(0).general().currentAveragingTime(), quint8(9));

        // Half-period averaging disables the choice and its label but keeps the value.
        point(0).general().setAveragingTime(1);
        page.refresh();
        QVERIFY(!averaging->isEnabled());
        QVERIFY(!child<QLabel>(page, "labelAveragingTime")->isEnabled());
    }

    void dcGroupFollowsClamps_data()
    {
        QTest::addColumn<int>("clamps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("clamps 1") << 1 << false;
        QTest::newRow("clamps 3") << 3 << true;
    }
    void dcGroupFollowsClamps()
    {
        QFETCH(int, clamps);
        QFETCH(bool, enabled);
        point(0).general().setClampsType(quint8(clamps));
        // The setter may refuse the value; then the group's state would say nothing about these
        // clamps, so the row is skipped.
        if (point(0).general().clampsType() != clamps)
            QSKIP("the model does not offer these clamps at this frequency");
        Vtl15CwvCurrent page;
        page.refresh();
        QCOMPARE(child<QGroupBox>(page, "CurrentDC_groupBox")->isEnabled(), enabled);
    }

    void waveformTextFollowsTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("text");
        QTest::newRow("R35") << kModel << "Log waveforms and RMS 1/2";
        QTest::newRow("R26") << "OQT-R26"
                             << "Log waveforms";
        QTest::newRow("R18") << "OQT-R18"
                             << "Log waveforms";
    }
    void waveformTextFollowsTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, text);
        // The model is changed before the page loads; init() puts the usual one back before the
        // next row.
        setModel(0, model);
        Vtl15CwvCurrent page;
        page.refresh();
        QCOMPARE(child<QCheckBox>(page, "LogWaveformsAfterEvent")->text(), text);
    }

    void otherSourcesAreReadOnly()
    {
        Vtl15CwvCurrent page;
        page.setEditable(Vtl15IwvSettings::SourceType_Analyzer);
        page.show();
        // The click below is delivered as a real mouse event, so the window is shown and exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* logEvents = child<QCheckBox>(page, "PhaseLogEvents");
        // mouseClick() goes through the widget's own mouse handling, where a read-only box can
        // ignore it. click() would toggle the box from code and prove nothing about user input.
        QTest::mouseClick(logEvents, Qt::LeftButton);
        QVERIFY(!logEvents->isChecked());
        // Source 1 is the analyzer's document, the one this page was given, so neither the box nor
        // its document may have changed.
        QVERIFY(!point(1).event().isEventChecked(MTCurrent));
        QVERIFY(child<Vtl15CwgMinMax>(page, "PhaseLMinMax")->maximumSpinBox()->isReadOnly());
    }
};

VTL_TEST_MAIN(TstVtl15CwvCurrent)
#include "tst_vtl15cwvcurrent.moc"
