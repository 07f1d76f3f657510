// ctest-labels: gui
// The selected-events list: it shows the events model without its mark column, and a click on
// the plot marker of a row hands that row's event to the owner and closes the list, over an
// archive of recorded rapid voltage changes of which two have waveforms.
#include "RecordedEvents.h"
#include "Vtl15CdaSelectedEvents.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgEventsTableView.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// Builds a table model over three recorded events, hands it to the dialog and checks both
// directions: what the dialog's table shows of the model, and what the dialog signals when the
// table reports a click. Each test that needs rows makes its own ListedChanges, whose constructor
// joins archive reader, selection and waveform source into a filled model. The dialog shares that
// model by pointer, so indexes made from it can be used directly in the table's signals. Whether a
// click counts depends on both the column and the row's waveform.
const Vtl15CmgValueMacroType kRvc(37, 0, 2);
const QVector<RecordedEvent> kChanges{
    {0, 37, 0, 2, 1000, 2000, 0}, {0, 37, 0, 2, 5000, 6000, 0}, {0, 37, 0, 2, 9000, 9500, 0}};

// The three changes, with waveforms at the first and the last.
struct ListedChanges
{
    // Declared before model, so it is built first and destroyed last: the model reads through
    // recorded.reader.
    RecordedEvents recorded{QVector<Vtl15CmgValueMacroType>{kRvc}, kChanges};
    QSharedPointer<Vtl15CmstEventsQTableModel> model;

    ListedChanges()
    {
        auto waveforms = QSharedPointer<VtlTest::InstantWaveforms>::create();
        // Index 1 is left out on purpose. The change at 5000 then has an empty marker cell, which
        // the click test relies on for its refused row.
        for (int i : {0, 2}) {
            waveforms->instants.insert(
                EventArchiveFixture::at(0, kChanges.at(i).begin).nanoseconds());
            waveforms->instants.insert(
                EventArchiveFixture::at(0, kChanges.at(i).end).nanoseconds());
        }
        auto selection = QSharedPointer<Vtl15CpaSelection>::create();
        const Vtl15CmtDateTimeRange recording = EventArchiveFixture::recording();
        selection->setRange(recording);
        selection->setSelectedRange(recording.begin(), recording.end());
        // One source object fills all four waveform parameters, so the answer is the same
        // whichever of them the model asks for an instant.
        model = QSharedPointer<Vtl15CmstEventsQTableModel>::create(
            selection, recorded.reader, QSharedPointer<Vtl15CmstEventsMarkers>::create(), waveforms,
            waveforms, waveforms, waveforms);
        model->setDateTimeRange(recording);
        model->setMacroTypes({kRvc});
    }

    int markerColumn() const { return model->columnCount() - 1; }
};

} // namespace

class TstVtl15CdaSelectedEvents : public QObject
{
    Q_OBJECT

private slots:
    void showsTheModelWithoutItsMarkColumn()
    {
        ListedChanges listed;
        QVERIFY(listed.recorded.ok);
        Vtl15CdaSelectedEvents dialog(nullptr, listed.model);
        QCOMPARE(dialog.objectName(), QStringLiteral("Vtl15CdaSelectedEvents"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Selected events"));
        QCOMPARE(dialog.tableView()->model(), listed.model.data());
        QCOMPARE(dialog.tableView()->model()->rowCount(), kChanges.size());
        QVERIFY(dialog.tableView()->isColumnHidden(0));
        QVERIFY(!dialog.tableView()->isColumnHidden(1));

        // A new model replaces the shown one and loses its mark column too.
        ListedChanges other;
        dialog.setEventsModel(other.model);
        QCOMPARE(dialog.tableView()->model(), other.model.data());
        QVERIFY(dialog.tableView()->isColumnHidden(0));
        QCOMPARE(dialog.eventsModel(), other.model);

        // The owner shares the model: a reset of it while the list is shown keeps the column
        // hidden.
        other.model->setMacroTypes({kRvc});
        QCOMPARE(dialog.tableView()->model()->rowCount(), kChanges.size());
        QVERIFY(dialog.tableView()->isColumnHidden(0));
        QVERIFY(!dialog.tableView()->isColumnHidden(1));
    }

    void plotMarkerOpensTheRowsEvent_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("markerColumn");
        QTest::addColumn<bool>("opens");
        QTest::newRow("marker with waveform") << 2 << true << true;
        QTest::newRow("marker without waveform") << 1 << true << false;
        // Row 0 does have a waveform, so the column alone must be what stops this click.
        QTest::newRow("other column of a row with waveform") << 0 << false << false;
    }

    void plotMarkerOpensTheRowsEvent()
    {
        QFETCH(int, row);
        QFETCH(bool, markerColumn);
        QFETCH(bool, opens);
        ListedChanges listed;
        QVERIFY(listed.recorded.ok);
        const int column = markerColumn ? listed.markerColumn() : 2;
        // Checks the fixture before the click: rows 0 and 2 carry an X and row 1 an empty text.
        // Otherwise a refused click could pass for the wrong reason.
        QCOMPARE(listed.model->index(row, listed.markerColumn()).data().toString(),
                 QString::fromLatin1(row == 1 ? "" : "X"));

        QWidget owner;
        // The owner deletes the dialog as its child. Because listed is declared before owner, the
        // dialog goes before the model it shows. The QPointer tells a dialog that was merely
        // hidden by the click from one that was deleted.
        auto* dialog = new Vtl15CdaSelectedEvents(&owner, listed.model);
        QPointer<Vtl15CdaSelectedEvents> alive(dialog);
        dialog->show();
        QSignalSpy plot(dialog, &Vtl15CdaSelectedEvents::signalOpenPlotEvent);
        emit dialog->tableView()->clicked(listed.model->index(row, column));
        QCOMPARE(plot.count(), opens ? 1 : 0);
        QCOMPARE(dialog->isVisible(), !opens);
        if (opens)
            QCOMPARE(plot.first().first().value<Vtl15CmstSingleEvent>(),
                     listed.model->eventAt(row));
        QVERIFY(alive);
    }

    void withoutModelAClickDoesNothing()
    {
        Vtl15CdaSelectedEvents dialog;
        QSignalSpy plot(&dialog, &Vtl15CdaSelectedEvents::signalOpenPlotEvent);
        dialog.slotTableClicked(QModelIndex());
        QCOMPARE(plot.count(), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CdaSelectedEvents)
#include "tst_vtl15cdaselectedevents.moc"
