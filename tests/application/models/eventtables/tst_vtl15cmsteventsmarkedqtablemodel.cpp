// The table of marked events over the marked-events reader: its MIME type and drag data (one
// row per index, in order), the item flags, and the drops that reorder the markers' list (the
// third onto the first row, a row below the last, a row onto itself, data of another kind, a row
// the list does not hold) with the one change signal of a move and the rows read again afterwards.

#include "Vtl15CestEventsMarkedReader.h"
#include "Vtl15CmstEventsMarkedQTableModel.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"

#include "EventArchiveFixture.h"
#include "VtlTest.h"

#include <QtCore/QDataStream>
#include <QtCore/QMimeData>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// The numbers match the measure type 0, channel 1 and value 1 of the events made by dip(). The
// model is asked for this macro type alone, so the two have to be changed together.
const Vtl15CmgValueMacroType kDip(0, 1, 1);

// Both time bits are set, and the end lies 1000 steps of 100 us, a tenth of a second, after the
// begin on the same day.
Vtl15CmstSingleEvent dip(int day, quint32 begin)
{
    const Vtl15CmstEventId id(0, 0, 1, 3, 0, 0, 1, begin, begin + 1000, 200.0f, 210.0f);
    return Vtl15CmstSingleEvent(id, EventArchiveFixture::day(day), EventArchiveFixture::day(day));
}

// Three events on successive days, so the list starts out in order of time. After a drop the two
// orders differ, and a table that sorted by time instead of following the list would be noticed.
struct Marked
{
    Vtl15CmstSingleEvent first = dip(0, 1000);
    Vtl15CmstSingleEvent second = dip(1, 2000);
    Vtl15CmstSingleEvent third = dip(2, 3000);
    // The reader and the model share this one markers object. A drop handled by the model
    // therefore changes the list that the reader reads.
    QSharedPointer<Vtl15CmstEventsMarkers> markers =
        QSharedPointer<Vtl15CmstEventsMarkers>::create();
    QSharedPointer<Vtl15CpaSelection> selection = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
    std::unique_ptr<Vtl15CmstEventsMarkedQTableModel> model;

    Marked()
    {
        // The list and the selection's range are filled before the reader and the model are built,
        // and the macro types and the date range are given to the model last; the tests then find
        // three rows.
        markers->setEvents({first, second, third});
        selection->setRange(EventArchiveFixture::recording());
        auto reader = QSharedPointer<Vtl15CestEventsMarkedReader>::create(
            markers, EventArchiveFixture::recording());
        model.reset(
            new Vtl15CmstEventsMarkedQTableModel(selection, reader, markers, {}, {}, {}, {}));
        model->setMacroTypes({kDip});
        model->setDateTimeRange(EventArchiveFixture::recording());
    }
    std::unique_ptr<QMimeData> drag(int row) const
    {
        // mimeData() hands a new object to its caller, and the unique_ptr frees it. Column 1 is an
        // arbitrary choice, as the drag data holds rows and no columns.
        return std::unique_ptr<QMimeData>(model->mimeData({model->index(row, 1)}));
    }
};

} // namespace

class TestEventsMarkedQTableModel : public QObject
{
    Q_OBJECT

private slots:
    void dragData();
    void thirdOntoFirst();
    void belowTheLastRow();
    void refusedDrops();
    void dropOfARowOutsideTheListChangesNothing_data();
    void dropOfARowOutsideTheListChangesNothing();
};

void TestEventsMarkedQTableModel::dragData()
{
    Marked marked;
    QCOMPARE(marked.model->rowCount(), 3);
    QCOMPARE(marked.model->mimeTypes(), QStringList{QStringLiteral("application/vnd.marks.list")});
    const QModelIndex a = marked.model->index(2, 0);
    const QModelIndex b = marked.model->index(2, 4);
    const QModelIndex c = marked.model->index(0, 1);
    // Two cells of row 2, an invalid index and a cell of row 0: the invalid one is skipped, while
    // the repeated row stays in, so the data holds 2, 2, 0.
    const std::unique_ptr<QMimeData> data(marked.model->mimeData({a, b, QModelIndex(), c}));
    QByteArray bytes = data->data(QStringLiteral("application/vnd.marks.list"));
    // Three rows of four bytes each. Checking the size first makes sure that the stream below has
    // enough to read and nothing left over.
    QCOMPARE(bytes.size(), 12);
    QDataStream stream(bytes);
    QVector<qint32> rows(3);
    stream >> rows[0] >> rows[1] >> rows[2];
    QCOMPARE(rows, (QVector<qint32>{2, 2, 0}));

    // The invalid index stands for the free area of the table. It has to accept drops, or a row
    // could not be dropped below the last one, but there is nothing there to drag.
    QVERIFY(marked.model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));
    QVERIFY(!marked.model->flags(QModelIndex()).testFlag(Qt::ItemIsDragEnabled));
    const Qt::ItemFlags cell = marked.model->flags(a);
    QVERIFY(cell.testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(cell.testFlag(Qt::ItemIsDropEnabled));
    QVERIFY(cell.testFlag(Qt::ItemIsEnabled));
}

void TestEventsMarkedQTableModel::thirdOntoFirst()
{
    Marked marked;
    // The spy has to exist before the drop, since it counts just the signals sent after its
    // creation.
    QSignalSpy changed(marked.markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged);
    // Row and column -1 with a valid parent index are Qt's way to report a drop onto a cell. The
    // temporary drag data lives until the whole statement has been evaluated.
    QVERIFY(marked.model->dropMimeData(marked.drag(2).get(), Qt::MoveAction, -1, -1,
                                       marked.model->index(0, 0)));
    // One signal for the whole move: a removal followed by an insertion, each announced
    // separately, would give two and show listeners a list with a row missing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(marked.markers->events(),
             (QVector<Vtl15CmstSingleEvent>{marked.third, marked.first, marked.second}));
    // The table shows the new order at once.
    QCOMPARE(marked.model->eventAt(0), marked.third);
    QCOMPARE(marked.model->eventAt(2), marked.second);
}

void TestEventsMarkedQTableModel::belowTheLastRow()
{
    Marked marked;
    // Row 3 with an invalid parent is the gap after the last of the rows 0 to 2. Once row 0 is
    // taken out the others move up, so the dragged event ends at position 2.
    QVERIFY(marked.model->dropMimeData(marked.drag(0).get(), Qt::MoveAction, 3, 0, QModelIndex()));
    QCOMPARE(marked.markers->events(),
             (QVector<Vtl15CmstSingleEvent>{marked.second, marked.third, marked.first}));
}

void TestEventsMarkedQTableModel::refusedDrops()
{
    Marked marked;
    QSignalSpy changed(marked.markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged);
    // The drop lands in column 2 while the drag started in column 1, so it is the row that decides
    // whether an event is dropped onto itself.
    QVERIFY(!marked.model->dropMimeData(marked.drag(1).get(), Qt::MoveAction, -1, -1,
                                        marked.model->index(1, 2)));
    QVERIFY(
        !marked.model->dropMimeData(nullptr, Qt::MoveAction, -1, -1, marked.model->index(0, 0)));
    QMimeData text;
    // The text looks like a row number but lies under another MIME type, so it must not be read as
    // one.
    text.setText(QStringLiteral("2"));
    QVERIFY(!marked.model->dropMimeData(&text, Qt::MoveAction, -1, -1, marked.model->index(0, 0)));
    // A drag of no row carries no source row.
    QMimeData empty;
    empty.setData(QStringLiteral("application/vnd.marks.list"), QByteArray());
    QVERIFY(!marked.model->dropMimeData(&empty, Qt::MoveAction, -1, -1, marked.model->index(0, 0)));
    // The spy covers the four attempts together; a refused drop must not even announce a change
    // that leaves the list the same.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(marked.markers->events(),
             (QVector<Vtl15CmstSingleEvent>{marked.first, marked.second, marked.third}));
}

void TestEventsMarkedQTableModel::dropOfARowOutsideTheListChangesNothing_data()
{
    QTest::addColumn<qint32>("source");
    // The list holds three rows, 0 to 2: a stale drag or one from another program may name any
    // row.
    QTest::newRow("one past the last row") << qint32(3);
    QTest::newRow("negative") << qint32(-2);
    // This is the largest qint32, so adding 1 to it before the range check would overflow.
    QTest::newRow("largest row number") << qint32(2147483647);
}

void TestEventsMarkedQTableModel::dropOfARowOutsideTheListChangesNothing()
{
    QFETCH(qint32, source);
    Marked marked;
    QSignalSpy changed(marked.markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A default QDataStream writes the row in the same four-byte form that dragData() reads, so
    // the number itself is the reason for the refusal and not the format.
    stream << source;
    QMimeData data;
    data.setData(QStringLiteral("application/vnd.marks.list"), bytes);
    QVERIFY(!marked.model->dropMimeData(&data, Qt::MoveAction, -1, -1, marked.model->index(0, 0)));
    // The second attempt has no target row at all, so the source row has to be checked for a drop
    // on the free area as well as for one on a cell.
    QVERIFY(!marked.model->dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(marked.markers->events(),
             (QVector<Vtl15CmstSingleEvent>{marked.first, marked.second, marked.third}));
}

// This program uses VTL_TEST_MAIN, while the two event tests without a table model use
// VTL_TEST_MAIN_CORE.
VTL_TEST_MAIN(TestEventsMarkedQTableModel)
#include "tst_vtl15cmsteventsmarkedqtablemodel.moc"
