// ctest-labels: gui
// The events page: the types it lists for the requested ones by wires, polyphase mode and
// mains type, the types of the value/duration and ANSI/CBEMA plots, the polyphase group, and
// what clicks on the table ask for, over an archive of recorded dips.
#include "RecordedEvents.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgEventsPreviewPage.h"
#include "Vtl15CwgEventsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "VtlTest.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;
using Types = QSet<Vtl15CmgValueMacroType>;

namespace {

const Vtl15CmgValueMacroType kDip(0, 1, 1);
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36006000, 0}};
const QSet<quint8> kAllWires{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
const QSet<quint8> kL1{0, 4, 7};
constexpr quint8 kThreePhase = 2;

Types ofMeasure(const Types& types, quint8 measure)
{
    Types result;
    for (const Vtl15CmgValueMacroType& type : types) {
        if (type.measureType() == measure)
            result.insert(type);
    }
    return result;
}

} // namespace

class TstVtl15CwgEventsPreviewPage : public QObject
{
    Q_OBJECT

private slots:
    void rvcTypesByModeAndMains_data();
    void rvcTypesByModeAndMains();
    void voltageTypesByMode();
    void plotTypes();
    void modeNamesAndPolyphaseGroup();
    void clicksAskForMarkOrPlot();
    void navigationSkipsEventsWithoutWaveform();
};

void TstVtl15CwgEventsPreviewPage::rvcTypesByModeAndMains_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QSet<quint8>>("wires");
    QTest::addColumn<Types>("rvc");
    QTest::newRow("single phase, grouped")
        << 0 << 1 << kAllWires << Types{Vtl15CmgValueMacroType(37, 0, 2)};
    QTest::newRow("single phase, separate")
        << 1 << 1 << kAllWires << Types{Vtl15CmgValueMacroType(37, 0, 2)};
    QTest::newRow("separate, L1") << 1 << int(kThreePhase) << kL1
                                  << Types{Vtl15CmgValueMacroType(37, 0, 2),
                                           Vtl15CmgValueMacroType(37, 0, 3),
                                           Vtl15CmgValueMacroType(37, 4, 2),
                                           Vtl15CmgValueMacroType(37, 4, 3),
                                           Vtl15CmgValueMacroType(37, 7, 2),
                                           Vtl15CmgValueMacroType(37, 7, 3)};
    // Every phase mask holding L1: 1, 3, 5, 7.
    QTest::newRow("grouped, L1") << 0 << int(kThreePhase) << kL1
                                 << Types{Vtl15CmgValueMacroType(37, 3, 35),
                                          Vtl15CmgValueMacroType(37, 3, 99),
                                          Vtl15CmgValueMacroType(37, 3, 163),
                                          Vtl15CmgValueMacroType(37, 3, 227)};
    QTest::newRow("all codes") << 2 << int(kThreePhase) << kAllWires << Types{};
}

void TstVtl15CwgEventsPreviewPage::rvcTypesByModeAndMains()
{
    QFETCH(int, mode);
    QFETCH(int, mains);
    QFETCH(QSet<quint8>, wires);
    QFETCH(Types, rvc);
    const Types requested{Vtl15CmgValueMacroType(37, 0, 2), Vtl15CmgValueMacroType(5, 0, 0)};
    const Types types =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, wires, mode, quint8(mains));
    QCOMPARE(ofMeasure(types, 37), rvc);
    // Other quantities are spread over the wires.
    QCOMPARE(ofMeasure(types, 5).size(), wires.size());
    if (mode == 1) {
        for (const Vtl15CmgValueMacroType& type : ofMeasure(types, 37))
            QVERIFY(type.channel() != 3);
    }
}

void TstVtl15CwgEventsPreviewPage::voltageTypesByMode()
{
    const Types requested{kDip, Vtl15CmgValueMacroType(0, 1, 5)};
    const Types separate =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 1, kThreePhase);
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 0, 1)));
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 8, 1)));
    QVERIFY(separate.contains(Vtl15CmgValueMacroType(0, 4, 17)));
    const Types grouped =
        Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 0, kThreePhase);
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 0, 1)));
    QVERIFY(!grouped.contains(Vtl15CmgValueMacroType(0, 0, 17)));
    // Dips on L1 alone and on L1 with L2 (phase masks 1 and 3, per-phase bit 8).
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 0, 1 + 8 + 32)));
    QVERIFY(grouped.contains(Vtl15CmgValueMacroType(0, 1, 1 + 8 + 96)));
    QVERIFY(!grouped.contains(Vtl15CmgValueMacroType(0, 1, 1 + 8 + 64)));
    for (const Types& types : {separate, grouped}) {
        for (const Vtl15CmgValueMacroType& type : types)
            QVERIFY2((type.value() & 7) == 1, qPrintable(QString::number(type.value())));
    }
    QVERIFY(Vtl15CwgEventsPreviewPage::effectiveTypesOf(requested, kL1, 2, kThreePhase).isEmpty());
}

void TstVtl15CwgEventsPreviewPage::plotTypes()
{
    const Types effective{Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(35, 0, 2),
                          Vtl15CmgValueMacroType(50, 0, 1), Vtl15CmgValueMacroType(5, 0, 0)};
    const Types valueDuration = Vtl15CwgEventsPreviewPage::plotTypesOf(effective, kL1, false);
    QVERIFY(ofMeasure(valueDuration, 50).isEmpty());
    QVERIFY(!ofMeasure(valueDuration, 5).isEmpty());
    QVERIFY(valueDuration.contains(Vtl15CmgValueMacroType(0, 4, 1)));
    const Types ansi = Vtl15CwgEventsPreviewPage::plotTypesOf(effective, kL1, true);
    for (const Vtl15CmgValueMacroType& type : ansi)
        QVERIFY(type.measureType() == 0 || type.measureType() == 35);
    QVERIFY(!ofMeasure(ansi, 35).isEmpty());
    QVERIFY(ansi.contains(Vtl15CmgValueMacroType(0, 0, 1)));
}

void TstVtl15CwgEventsPreviewPage::modeNamesAndPolyphaseGroup()
{
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(0), QStringLiteral("Grouped"));
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(1), QStringLiteral("Separate"));
    QTest::ignoreMessage(QtWarningMsg, "Unsupported mode: 7");
    QCOMPARE(Vtl15CwgEventsPreviewPage::modeName(7), QString());

    Vtl15CwgEventsPreviewPage page;
    QVERIFY(page.polyphaseModeGroup()->isHidden());
    QVERIFY(page.polyphaseModeBox()->isHidden());
    QCOMPARE(page.polyphaseModeBox()->count(), 0);
    page.setPolyphaseAvailable(true);
    QVERIFY(!page.polyphaseModeGroup()->isHidden());
    page.setPolyphaseAvailable(false);
    QVERIFY(page.polyphaseModeGroup()->isHidden());
}

void TstVtl15CwgEventsPreviewPage::clicksAskForMarkOrPlot()
{
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(recorded.ok);
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, markers, nullptr, nullptr, nullptr, nullptr);

    Vtl15CwgEventsPreviewPage page;
    QSignalSpy marked(&page, &Vtl15CwgEventsPreviewPage::signalEventMarked);
    QSignalSpy plot(&page, &Vtl15CwgEventsPreviewPage::signalOpenPlotEvent);
    QSignalSpy buttons(&page, &Vtl15CwgEventsPreviewPage::signalUpdateButtons);
    // Without a model nothing is listed and nothing asked.
    page.setFilter(recording, Types{kDip});
    QVERIFY(!page.hasRows());
    QCOMPARE(buttons.count(), 0);

    page.setEventsModel(model);
    QCOMPARE(page.polyphaseModeBox()->count(), 2);
    QCOMPARE(page.polyphaseModeBox()->currentData().toInt(), 0);
    page.setFilter(recording, Types{kDip});
    QVERIFY(page.hasRows());
    QCOMPARE(model->rowCount(), kDips.size());
    QVERIFY(page.valueDurationAvailable());
    QVERIFY(!buttons.isEmpty());

    QAbstractItemModel* shown = page.tableView()->model();
    page.slotTableEventMarked(shown->index(0, 0));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().first().value<Vtl15CmstSingleEvent>(), model->eventAt(0));
    QCOMPARE(plot.count(), 0);
    page.slotTableEventMarked(shown->index(1, model->columnCount() - 1));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(plot.count(), 1);
    page.slotTableEventMarked(shown->index(1, 2));
    QCOMPARE(marked.count(), 1);
    QCOMPARE(plot.count(), 1);
    // A dip on one phase is no polyphase event.
    QSignalSpy components(&page,
                          &Vtl15CwgEventsPreviewPage::signalOpenPolyphaseEventComponentsTable);
    page.slotTableEventDoubleClicked(shown->index(0, 2));
    QCOMPARE(components.count(), 0);

    // Unchecking every wire lists nothing.
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        page.wireSelector()->slotSetWireSelected(false, wire);
    QVERIFY(!page.hasRows());
    QVERIFY(!page.valueDurationAvailable());
}

void TstVtl15CwgEventsPreviewPage::navigationSkipsEventsWithoutWaveform()
{
    // Rapid voltage changes on L1, whose waveform is the oscillogram at their begin.
    const Vtl15CmgValueMacroType rvc(37, 0, 2);
    const QVector<RecordedEvent> dips{
        {0, 37, 0, 2, 1000, 2000, 0}, {0, 37, 0, 2, 5000, 6000, 0}, {0, 37, 0, 2, 9000, 9500, 0}};
    RecordedEvents recorded(QVector<Vtl15CmgValueMacroType>{rvc}, dips);
    QVERIFY(recorded.ok);
    // Waveforms of the first and the last change only.
    auto waveforms = QSharedPointer<VtlTest::InstantWaveforms>::create();
    for (int i : {0, 2}) {
        waveforms->instants.insert(EventArchiveFixture::at(0, dips.at(i).begin).nanoseconds());
        waveforms->instants.insert(EventArchiveFixture::at(0, dips.at(i).end).nanoseconds());
    }
    auto selection = QSharedPointer<Vtl15CpaSelection>::create();
    const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
    selection->setRange(recording);
    selection->setSelectedRange(recording.begin(), recording.end());
    auto model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
        selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), waveforms,
        waveforms, waveforms, waveforms);
    Vtl15CwgEventsPreviewPage page;
    page.setEventsModel(model);
    page.polyphaseModeBox()->setCurrentIndex(page.polyphaseModeBox()->findData(1));
    QCOMPARE(page.polyphaseMode(), 1);
    page.setFilter(recording, Types{rvc});
    QCOMPARE(model->rowCount(), 3);
    const int waveformColumn = model->columnCount() - 1;
    QVector<bool> shown;
    for (int row = 0; row < 3; ++row)
        shown.append(model->index(row, waveformColumn).data().toBool());
    QCOMPARE(shown, (QVector<bool>{true, false, true}));

    QVERIFY(!page.canOpenSelectedEventPlot());
    page.tableView()->selectRow(2);
    QVERIFY(page.canOpenSelectedEventPlot());
    page.updatePreviousNext();
    QVERIFY(page.navigation().hasPrevious());
    QVERIFY(!page.navigation().hasNext());
    QCOMPARE(page.navigation().currentRow(), 2);

    Vtl15CwgEventsPreviewPagePlots navigation = page.navigation();
    QCOMPARE(navigation.previousEvent(), model->eventAt(0));
    QCOMPARE(navigation.currentRow(), 0);
    QVERIFY(!navigation.hasPrevious());
    QVERIFY(navigation.hasNext());
    // Nothing before the first waveform: a default event, the selection kept.
    QCOMPARE(navigation.previousEvent(), Vtl15CmstSingleEvent());
    QCOMPARE(navigation.currentRow(), 0);
    QCOMPARE(navigation.nextEvent(), model->eventAt(2));

    // The middle row has no waveform, so no plot can be opened from it.
    page.tableView()->selectRow(1);
    QVERIFY(!page.canOpenSelectedEventPlot());
}

VTL_TEST_MAIN(TstVtl15CwgEventsPreviewPage)
#include "tst_vtl15cwgeventspreviewpage.moc"
