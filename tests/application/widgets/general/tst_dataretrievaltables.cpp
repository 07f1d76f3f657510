// ctest-labels: gui
// The recordings and screenshots tables of the data retrieval pages: the recordings table
// announces the selected recording once (also through its widget), an emptied selection with an
// empty record, and a new model re-selects an equal recording or selects nothing; a replaced
// model that its page still holds stays alive; a click on a screenshot's mark toggles it, a
// click on its name does not, and a replaced model no longer hears the clicks. Both tables size
// their columns to the cells in view, each cell as wide as its size hint plus 10 pixels.
#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableView.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QHeaderView>

using namespace Vtl15;

namespace {

using Records = QList<Vtl15CpiRegistrationRecord>;

constexpr quint64 kNanosecondsPerSecond = 1000000000ull;

Vtl15CpiRegistrationRecord recording(quint32 indexDir, const QString& name, qint64 size = 4096)
{
    const Vtl15CmtDateTime begin(1772409600ull * kNanosecondsPerSecond);
    const Vtl15CmtDateTime end(1772496000ull * kNanosecondsPerSecond);
    return Vtl15CpiRegistrationRecord(indexDir, name, Vtl15CmtDateTimeRange(begin, end), true,
                                      size);
}

QSharedPointer<Vtl15CmstDataRetrievalQTableModel> modelOf(const Records& records)
{
    Vtl15CpiRegistrationsInfoContainer container;
    for (const Vtl15CpiRegistrationRecord& record : records)
        container.append(record);
    return QSharedPointer<Vtl15CmstDataRetrievalQTableModel>::create(container);
}

// The width a self-sized column takes for the rows in view: the widest cell's size hint or the
// header's, each plus 10 pixels.
int selfSizedWidth(const QTableView& view, int column)
{
    constexpr int kMarginPx = 10;
    int width = view.horizontalHeader()->sectionSizeHint(column) + kMarginPx;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        width = qMax(width,
                     view.sizeHintForIndex(view.model()->index(row, column)).width() + kMarginPx);
    return width;
}

Vtl15CpiRegistrationRecord announced(const QSignalSpy& spy, int at)
{
    return spy.at(at).at(0).value<Vtl15CpiRegistrationRecord>();
}

} // namespace

class TstDataRetrievalTables : public QObject
{
    Q_OBJECT

private slots:
    void selectingARecordingAnnouncesIt()
    {
        Vtl15CwgDataRetrievalTableModel table;
        QSignalSpy viewSpy(table.tableView(),
                           &Vtl15CwgDataRetrievalTableView::signalSelectionNameChanged);
        QSignalSpy spy(&table, &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged);
        const auto model = modelOf({recording(3, "first"), recording(7, "second")});
        table.setModel(model);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!table.tableView()->selectionModel()->hasSelection());

        table.tableView()->selectRow(1);
        QCOMPARE(viewSpy.count(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(announced(spy, 0), recording(7, "second"));
        QCOMPARE(table.tableView()->selectedRegistration(), recording(7, "second"));

        table.tableView()->clearSelection();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(announced(spy, 1), Vtl15CpiRegistrationRecord());
    }

    void newModelSelectsTheEqualRecording_data()
    {
        QTest::addColumn<Records>("next");
        QTest::addColumn<int>("row");
        QTest::newRow("still listed, one row further")
            << Records{recording(1, "new"), recording(3, "first"), recording(7, "second")} << 1;
        QTest::newRow("gone") << Records{recording(7, "second")} << -1;
        // A recording of the same index but another name is another recording.
        QTest::newRow("renamed") << Records{recording(3, "other")} << -1;
        // Every field takes part: the same index and name with another size is another one.
        QTest::newRow("other size") << Records{recording(3, "first", 4097)} << -1;
        QTest::newRow("listed twice, the first")
            << Records{recording(7, "second"), recording(3, "first"), recording(3, "first")} << 1;
    }

    void newModelSelectsTheEqualRecording()
    {
        QFETCH(Records, next);
        QFETCH(int, row);
        Vtl15CwgDataRetrievalTableModel table;
        table.setModel(modelOf({recording(3, "first"), recording(7, "second")}));
        table.tableView()->selectRow(0);
        QSignalSpy spy(&table, &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged);
        table.setModel(modelOf(next));
        const QModelIndexList selected = table.tableView()->selectionModel()->selectedIndexes();
        if (row < 0) {
            QCOMPARE(spy.count(), 0);
            QVERIFY(selected.isEmpty());
            return;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(announced(spy, 0), recording(3, "first"));
        QCOMPARE(selected.size(), 4);
        for (const QModelIndex& index : selected)
            QCOMPARE(index.row(), row);
    }

    // A first model holding a record equal to the empty one selects it: the empty selection
    // record is looked for like any other.
    void firstModelSelectsAnEmptyRecording()
    {
        Vtl15CwgDataRetrievalTableModel table;
        QSignalSpy spy(&table, &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged);
        table.setModel(modelOf({recording(3, "first"), Vtl15CpiRegistrationRecord()}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(announced(spy, 0), Vtl15CpiRegistrationRecord());
        const QModelIndexList selected = table.tableView()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 4);
        for (const QModelIndex& index : selected)
            QCOMPARE(index.row(), 1);
    }

    void replacedModelIsReleasedNotDeleted()
    {
        Vtl15CwgDataRetrievalTableModel table;
        auto first = modelOf({recording(3, "first")});
        QPointer<Vtl15CmstDataRetrievalQTableModel> watched = first.data();
        table.setModel(first);
        table.setModel(modelOf({recording(7, "second")}));
        // The page that made it still holds it: it is not deleted under it.
        QVERIFY(watched);
        QCOMPARE(first->rowCount(), 1);
        first.reset();
        QVERIFY(!watched);
        QCOMPARE(table.tableView()->model()->rowCount(), 1);
    }

    void columnsFollowTheCellsInView_data()
    {
        QTest::addColumn<bool>("screenshots");
        QTest::newRow("recordings") << false;
        QTest::newRow("screenshots") << true;
    }

    void columnsFollowTheCellsInView()
    {
        QFETCH(bool, screenshots);
        Vtl15CwgDataRetrievalTableModel recordings;
        Vtl15CwgDataRetrievalScreenTableModel screens;
        const auto recordingsModel = modelOf({recording(3, "a recording with a long name")});
        const auto screensModel = QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>::create();
        screensModel->updateScreens({Vtl15CpiScreanRecord("a", "SCREEN_A", 100, 1)});
        QWidget* frame = nullptr;
        QTableView* view = nullptr;
        if (screenshots) {
            screens.setModel(screensModel);
            frame = &screens;
            view = screens.tableView();
        } else {
            recordings.setModel(recordingsModel);
            frame = &recordings;
            view = recordings.tableView();
        }
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // The last column stretches over the rest of the view.
        const int lastMeasured = view->model()->columnCount() - 2;
        QVERIFY(lastMeasured >= 0);
        for (int column = 0; column <= lastMeasured; ++column) {
            QTRY_COMPARE(view->columnWidth(column), selfSizedWidth(*view, column));
            QCOMPARE(view->horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
        }
    }

    void clickOnTheMarkTogglesIt_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("marked");
        QTest::newRow("mark") << 0 << true;
        QTest::newRow("name") << 1 << false;
    }

    void clickOnTheMarkTogglesIt()
    {
        QFETCH(int, column);
        QFETCH(bool, marked);
        Vtl15CwgDataRetrievalScreenTableModel table;
        auto model = QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>::create();
        model->updateScreens({Vtl15CpiScreanRecord("a", "SCREEN_A", 100, 1),
                              Vtl15CpiScreanRecord("b", "SCREEN_B", 100, 2)});
        table.setModel(model);
        QSignalSpy changed(model.data(),
                           &Vtl15CmstDataRetrievalScreenQTableModel::signalChangeSelected);
        emit table.tableView()->clicked(model->index(1, column));
        QCOMPARE(changed.count(), marked ? 1 : 0);
        QCOMPARE(model->selectedScreens().size(), marked ? 1 : 0);
        if (marked)
            QCOMPARE(model->selectedScreens().at(0).fileName(), QString("SCREEN_B"));

        // A model that was replaced no longer hears the clicks.
        auto next = QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel>::create();
        next->updateScreens({Vtl15CpiScreanRecord("c", "SCREEN_C", 100, 3)});
        table.setModel(next);
        emit table.tableView()->clicked(next->index(0, 0));
        QCOMPARE(model->selectedScreens().size(), marked ? 1 : 0);
        QCOMPARE(next->selectedScreens().size(), 1);
    }
};

VTL_TEST_MAIN(TstDataRetrievalTables)
#include "tst_dataretrievaltables.moc"
