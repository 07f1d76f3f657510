// The events table model over event entries written by main's event writer: its item-model
// surface (counts, headers, texts), the backgrounds in the pale event colours (white for a
// voltage event of another kind), the highlight of the events picked in the history band and its
// reset by an empty pick, the status icons of the flag byte in their order, the reset after a new
// range or filter, and the last column.

#include "Vtl15CegColorModifier.h"
#include "Vtl15CmstEventsQTableModel.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaSelection.h"

#include "RecordedEvents.h"
#include "VtlTest.h"

#include <QtGui/QBrush>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

const Vtl15CmgValueMacroType kDip(0, 1, 1);
const Vtl15CmgValueMacroType kOtherVoltage(0, 1, 4);
const Vtl15CmgValueMacroType kFrequency(5, 0, 0);
constexpr int kBackground = Qt::BackgroundRole;

// A dip on day 0 with flag byte 0x0C, a frequency event on day 1 and a voltage event of kind 4
// on day 2.
std::unique_ptr<RecordedEvents> recording()
{
    // Appended one by one: GCC's overflow check misreads a list of three packed keys.
    QVector<Vtl15CmgValueMacroType> measures;
    for (const Vtl15CmgValueMacroType& m : {kDip, kFrequency, kOtherVoltage})
        measures.append(m);
    return std::make_unique<RecordedEvents>(measures,
                                            QVector<RecordedEvent>{{0, 0, 1, 1, 1000, 2000, 0x0C},
                                                                   {1, 5, 0, 0, 5000, 6000, 0},
                                                                   {2, 0, 1, 4, 7000, 8000, 0}});
}

QSet<Vtl15CmgValueMacroType> everything()
{
    QSet<Vtl15CmgValueMacroType> filter;
    for (const Vtl15CmgValueMacroType& m : {kDip, kFrequency, kOtherVoltage})
        filter.insert(m);
    return filter;
}

struct Table
{
    std::unique_ptr<RecordedEvents> events = recording();
    QSharedPointer<Vtl15CpaSelection> selection = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
    Vtl15CmstEventsQTableModel model{selection, events->reader, {}, {}, {}, {}, {}};

    Table()
    {
        selection->setRange(EventArchiveFixture::recording());
        model.setMacroTypes(everything());
        model.setDateTimeRange(EventArchiveFixture::recording());
    }
    // Compared as RGB values: the pale colours are kept in the HSV model.
    QRgb background(int row) const
    {
        return model.data(model.index(row, 1), kBackground).value<QBrush>().color().rgba();
    }
};

} // namespace

class TestEventsQTableModel : public QObject
{
    Q_OBJECT

private slots:
    void itemModel();
    void backgrounds();
    void highlight();
    void statusIcons();
    void resetsOnRangeAndFilter();
};

void TestEventsQTableModel::itemModel()
{
    Table table;
    QVERIFY(table.events->ok);
    Vtl15CmstEventsQTableModel& model = table.model;
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 11);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(lastColumn(model), 10);
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Mark")));
    QCOMPARE(model.headerData(10, Qt::Horizontal), QVariant(QStringLiteral("Waveform")));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0, 1)).toString().isEmpty());
    QCOMPARE(model.eventAt(1).eventId().measureType(), MeasureType(5));
    QCOMPARE(model.findRow(kFrequency, EventArchiveFixture::day(1)), 1);
    QCOMPARE(model.eventsReader().data(),
             static_cast<Vtl15IestEventsReader*>(table.events->reader.data()));
    QCOMPARE(model.selection(), table.selection);
    // The Flags column shows the icons of the flag byte; no other column does.
    QVERIFY(model.data(model.index(0, 3), Qt::DecorationRole).canConvert<QPixmap>());
    QVERIFY(model.data(model.index(0, 1), Qt::DecorationRole).value<QPixmap>().isNull());

    Vtl15CmstEventsQTableModel empty(table.selection, {}, {}, {}, {}, {}, {});
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.findRow(kDip, EventArchiveFixture::day(0)), -1);
    const QStandardItemModel none;
    QCOMPARE(lastColumn(none), 0);
}

void TestEventsQTableModel::backgrounds()
{
    Table table;
    QVERIFY(table.events->ok);
    const Vtl15CpaPlotEvent colours;
    const Vtl15CegColorModifier modifier;
    // A voltage event of kind 1 takes style 2, a frequency event style 16, a voltage event of
    // kind 4 is white.
    QCOMPARE(table.background(0), modifier.pale(colours.eventStyle02().color()).rgba());
    QCOMPARE(table.background(1), modifier.pale(colours.eventStyle16().color()).rgba());
    QCOMPARE(table.background(2), QColor(Qt::white).rgba());
    QCOMPARE(table.model.data(table.model.index(1, 1), kBackground).value<QBrush>().style(),
             Qt::SolidPattern);

    // The analysis configuration's colours once given.
    Vtl15CpaPlotEvent configured;
    Vtl15CpaPlotMeasurePhaseType style = configured.eventStyle16();
    style.setColor(QColor(200, 0, 0));
    configured.setEventStyle16(style);
    table.model.setPlotEvent(&configured);
    QCOMPARE(table.background(1), modifier.pale(QColor(200, 0, 0)).rgba());
}

void TestEventsQTableModel::highlight()
{
    Table table;
    QVERIFY(table.events->ok);
    const QRgb dip = table.background(0);
    QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
    const Vtl15CmtDateTimeRange dayOne(EventArchiveFixture::day(1), EventArchiveFixture::day(2));
    table.model.slotSelectMacrotype({kFrequency}, dayOne);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).toModelIndex().isValid());
    QCOMPARE(table.background(1), QColor(QStringLiteral("#ffcf8c")).rgba());
    QCOMPARE(table.background(0), dip);

    // A range that begins and ends at the event's begin still holds it.
    const Vtl15CmtDateTime frequencyBegin = table.model.eventAt(1).begin();
    table.model.slotSelectMacrotype({kFrequency},
                                    Vtl15CmtDateTimeRange(frequencyBegin, frequencyBegin));
    QCOMPARE(table.background(1), QColor(QStringLiteral("#ffcf8c")).rgba());

    // A pick of any channel of voltage events in a range over every day takes both of them.
    const Vtl15CmgValueMacroType anyDip(0, Vtl15CmgValueMacroType::kAnyChannel, 1);
    table.model.slotSelectMacrotype({anyDip}, EventArchiveFixture::recording());
    QCOMPARE(table.background(0), QColor(QStringLiteral("#ffcf8c")).rgba());
    QCOMPARE(table.background(2), QColor(Qt::white).rgba());

    // An empty pick highlights nothing.
    table.model.slotSelectMacrotype({}, EventArchiveFixture::recording());
    QCOMPARE(table.background(0), dip);
    QCOMPARE(changed.count(), 4);
}

void TestEventsQTableModel::statusIcons()
{
    const QString prefix =
        QStringLiteral(":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_");
    QCOMPARE(Vtl15CmstEventsQTableModel::statusPixmapPaths(0x0C),
             (QStringList{prefix + "time_desynch.png", prefix + "overflow.png"}));
    QCOMPARE(Vtl15CmstEventsQTableModel::statusPixmapPaths(0x40),
             (QStringList{prefix + "events.png"}));
    QCOMPARE(Vtl15CmstEventsQTableModel::statusPixmapPaths(0x1F),
             (QStringList{prefix + "time_desynch.png", prefix + "events.png",
                          prefix + "shape_desynch.png", prefix + "rtc_resynch.png",
                          prefix + "overflow.png"}));
    QVERIFY(Vtl15CmstEventsQTableModel::statusPixmapPaths(0).isEmpty());
    const QPixmap none = Vtl15CmstEventsQTableModel::statusPixmap(0);
    QCOMPARE(none.size(), QSize(0, 0));
}

void TestEventsQTableModel::resetsOnRangeAndFilter()
{
    Table table;
    QVERIFY(table.events->ok);
    QSignalSpy reset(&table.model, &QAbstractItemModel::modelReset);
    table.model.setMacroTypes({kFrequency});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(table.model.rowCount(), 1);
    QCOMPARE(table.model.eventAt(0).eventId().measureType(), MeasureType(5));
    table.model.setDateTimeRange(
        Vtl15CmtDateTimeRange(EventArchiveFixture::day(2), EventArchiveFixture::day(3)));
    QCOMPARE(reset.count(), 2);
    QCOMPARE(table.model.rowCount(), 0);
}

VTL_TEST_MAIN(TestEventsQTableModel)
#include "tst_vtl15cmsteventsqtablemodel.moc"
