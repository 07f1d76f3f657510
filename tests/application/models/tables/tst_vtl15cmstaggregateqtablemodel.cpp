// The aggregated-data table model over stored rows read through the archive's table reader: the
// headers under their roles, the texts of the embedded HTML form with the time column, the
// status and flicker icons of the flags column in order (fast-stream variant, NaN and
// other-stream flags skipped), the pale backgrounds, the oscillogram columns' value types, the
// row positioning by time, the waveform source opened and closed, and the row limit with its
// marker row.

#include "AggregatedRows.h"
#include "FakeWaveformSource.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15MeasureType.h"

#include "VtlTest.h"

#include <QtGui/QBrush>
#include <QtGui/QPixmap>

#include <limits>

using namespace Vtl15;
using VtlTest::AggregatedRows;

namespace {

// Stands for a flags cell without a reading. Converting NaN to an integer is undefined in C++, so
// it has to be filtered out before any bit is tested.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const QString kIcon =
    QStringLiteral(":/pixmaps/modules/analysis/table/icon_analyze_measurement_table_");

// The order in which these are passed to AggregatedRows is the order of the values in addRow: with
// flags, flicker and voltage, {5, 0, 230} stores status 5, flicker 0 and 230 volts.
const Vtl15CmgValueTypeWithUnit kFlags = AggregatedRows::quantity(MTTimeFlags, 254, 254);
const Vtl15CmgValueTypeWithUnit kFlicker = AggregatedRows::quantity(MTFlickerFlags, 254, 254);
const Vtl15CmgValueTypeWithUnit kVoltage = AggregatedRows::quantity(MTVoltage, 0, 130);

// Fixes the constructor arguments that the tests do not vary. The closing callback supplies the
// base colour per measure type, blue for voltage and green for the rest, and the background checks
// are computed from those two colours.
std::unique_ptr<Vtl15CmstAggregateQTableModel>
modelOf(std::shared_ptr<Vtl15IestTableReader> reader,
        std::shared_ptr<Vtl15IestWaveformReader> waveforms = nullptr, int extraMask = 0,
        int fastStreamMode = 0)
{
    return std::make_unique<Vtl15CmstAggregateQTableModel>(
        nullptr, std::move(reader), std::move(waveforms), extraMask, 0, 0, 0, 0, 0, false, false,
        fastStreamMode,
        [](quint8 type) { return type == MTVoltage ? QColor(0, 0, 255) : QColor(0, 128, 0); });
}

// Builds full resource paths from short names. Inside the test class the slot icons() hides this
// function, which is why the calls there are written ::icons.
QStringList icons(const QStringList& names, const QString& suffix = QStringLiteral(".png"))
{
    QStringList paths;
    for (const QString& name : names)
        paths << kIcon + name + suffix;
    return paths;
}

// A reader of many rows without stored data, for the row limit.
class ManyRows final : public Vtl15IestTableReader
{
public:
    Status attach() override { return Status_Ok; }
    Status detach() override { return Status_Ok; }
    // Both row counts lie above the model's limit of 71000000, so the cut must take effect
    // whichever one is asked.
    int rowCountIn(const Vtl15CmtDateTimeRange&) override { return 80000000; }
    int rowCount() override { return 80000000; }
    int rowDataSize() override { return 0; }
    Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime t) override { return t; }
    Vtl15CmtDateTime seekToIndex(int index) override
    {
        // Index 0 maps to 1000000000 rather than 0, and each index gets its own time. The product
        // is formed in 64 bits: index 70999998 gives about 7.1e16, far beyond 32 bits.
        return Vtl15CmtDateTime(quint64(index + 1) * 1000000000ull);
    }
    Vtl15CmtDateTime seekPrevious() override { return Vtl15CmtDateTime(); }
    Vtl15CmtDateTime seekNext() override { return Vtl15CmtDateTime(); }
    qint64 currentIndex() override { return 0; }
    int columnCount() override { return 1; }
    Vtl15CmgValueTypeWithUnit columnValueType(int) override { return kVoltage; }
    Vtl15CmtDateTimeSpan columnNominalSpan(int) override { return Vtl15CmtDateTimeSpan(); }
    Vtl15CmtDateTimeSpan columnRowDuration(int) override { return Vtl15CmtDateTimeSpan(); }
    Vtl15CmtDateTimeSpan rowDuration() override { return Vtl15CmtDateTimeSpan(); }
    double value(int) override { return 1; }
    Vtl15ImstAggregateColumnModel* column(int) override { return nullptr; }
    Vtl15CmtDateTimeRange range() override { return Vtl15CmtDateTimeRange(); }
    bool rowFlag() override { return false; }
};

} // namespace

// Most tests store a few rows, build a model over their reader and question it through the calls a
// view would make. The rows object is declared ahead of the model and so is destroyed after it.
class TstVtl15CmstAggregateQTableModel : public QObject
{
    Q_OBJECT

private slots:
    void headersAndTexts();
    void icons_data();
    void icons();
    void fastStreamIcons();
    void backgrounds();
    void oscillogramColumns();
    void rowPositions();
    void rowLimit();
};

void TstVtl15CmstAggregateQTableModel::headersAndTexts()
{
    AggregatedRows rows({kFlags, kFlicker, kVoltage});
    rows.addRow(10, {5, 0, 230});
    auto model = modelOf(rows.reader());
    QCOMPARE(model->rowCount(), 1);
    // Three stored columns become two: time and voltage. The two flags columns get no column of
    // their own; they show up as icons and as the background of the time cell.
    QCOMPARE(model->columnCount(), 2);
    // A table has no child rows, so any valid parent index must answer 0, as Qt's item models
    // expect.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::UserRole + 2).toString(),
             QStringLiteral("Time (UTC)"));
    // The title is available only under the custom role. A header that paints the display role
    // would show no text for it.
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    QCOMPARE(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toInt(), 1);
    // Without flags-and-time the time column holds the time alone.
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("2026-03-02 00:10:00.000"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("230.00"));
    QCOMPARE(model->data(model->index(0, 0), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    // An invalid variant leaves the choice to the view, so value cells keep its default alignment
    // and show no icon or tooltip.
    QVERIFY(!model->data(model->index(0, 1), Qt::TextAlignmentRole).isValid());
    QVERIFY(!model->data(model->index(0, 1), Qt::DecorationRole).isValid());
    QVERIFY(!model->data(model->index(0, 1), Qt::ToolTipRole).isValid());
}

void TstVtl15CmstAggregateQTableModel::icons_data()
{
    // Flags are stored as floats like every other value. Whole numbers up to 2^24 are exact in a
    // float, so 0x100 keeps its bits on the way back to an integer.
    QTest::addColumn<float>("status");
    QTest::addColumn<float>("flicker");
    QTest::addColumn<QStringList>("expected");
    // 0x41 is 0x40 plus 0x01. Either bit asks for the events icon, and it must appear only once.
    QTest::newRow("0x41: events once") << float(0x41) << 0.0f << ::icons({"events"});
    // The icons do not follow bit order: time_desynch, which belongs to 0x08, comes first, events
    // from 0x01 second, and overflow from 0x04 last.
    QTest::newRow("0x1F: every status icon in order")
        << float(0x1F) << 0.0f
        << ::icons({"time_desynch", "events", "shape_desynch", "rtc_resynch", "overflow"});
    // Bit 0x01 gives pst and 0x08 gives plt. The rows below add 0x04 as a second source of pst and
    // 0x20 as a second source of plt.
    QTest::newRow("flicker 0x09: pst, then plt")
        << 0.0f << float(0x09) << ::icons({"flicker_pst", "flicker_plt"});
    // 0x100 is a further source of the events icon. 0x38 combines 0x08, 0x10 and 0x20, yet yields
    // a single plt icon.
    QTest::newRow("status before flicker")
        << float(0x100) << float(0x38) << ::icons({"events", "flicker_plt"});
    QTest::newRow("NaN status: no icon") << kNaN << kNaN << QStringList();
    QTest::newRow("0x40 alone: events") << float(0x40) << 0.0f << ::icons({"events"});
    // 0xA0 is 0x80 plus 0x20. The same 0x20 that means plt in the flicker column has no icon in
    // the status column, so the two columns need separate bit tables.
    QTest::newRow("0x80 and 0x20: no icon") << float(0xA0) << 0.0f << QStringList();
    QTest::newRow("flicker 0x04: pst") << 0.0f << float(0x04) << ::icons({"flicker_pst"});
    QTest::newRow("flicker 0x20: plt") << 0.0f << float(0x20) << ::icons({"flicker_plt"});
    QTest::newRow("flicker 0x40: no icon") << 0.0f << float(0x40) << QStringList();
}

void TstVtl15CmstAggregateQTableModel::icons()
{
    QFETCH(float, status);
    QFETCH(float, flicker);
    QFETCH(QStringList, expected);
    AggregatedRows rows({kFlags, kFlicker, kVoltage});
    rows.addRow(10, {status, flicker, 230});
    auto model = modelOf(rows.reader());
    QCOMPARE(model->iconPathsOfRow(0), expected);
}

void TstVtl15CmstAggregateQTableModel::fastStreamIcons()
{
    // Has the same measure type as kFlags; only the fast-stream argument and the one-second
    // averaging tell the two columns apart.
    const Vtl15CmgValueTypeWithUnit fastFlags =
        AggregatedRows::quantity(MTTimeFlags, 254, 254, true, Averaging_1s);
    AggregatedRows rows({kFlags, fastFlags, kVoltage});
    // The two columns hold different bits so that the source of an icon is visible: 0x04 in the
    // standard column gives overflow, 0x08 in the fast one gives time_desynch.
    rows.addRow(10, {0x04, 0x08, 230});
    // In a fast-stream row only the fast-stream flags column counts, in its icon variant.
    auto fast = modelOf(rows.reader(true), nullptr, 0, 3);
    QCOMPARE(fast->iconPathsOfRow(0), ::icons({"time_desynch"}, "_fastStream.png"));
    // The fast-stream mode is again 3 and only the reader's argument changes, so the choice of
    // column follows the row and not the mode alone.
    auto standard = modelOf(rows.reader(false), nullptr, 0, 3);
    QCOMPARE(standard->iconPathsOfRow(0), ::icons({"overflow"}));
}

void TstVtl15CmstAggregateQTableModel::backgrounds()
{
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {1, 230});
    rows.addRow(20, {kNaN, 231});
    rows.addRow(30, {0, 232});
    auto model = modelOf(rows.reader());
    const Vtl15CegColorModifier modifier;
    // Takes the same route as a view. If the model gave no background, the conversion would yield
    // a default brush, whose colour is black, and the comparisons would fail.
    const auto background = [&model](int row, int column) {
        return model->data(model->index(row, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    const QColor paleRed = background(0, 0);
    QCOMPARE(paleRed, modifier.pale(QColor(255, 0, 0)));
    // Red's hue and value, a tenth of its saturation, opaque.
    QCOMPARE(paleRed.hsvHue(), 0);
    // Exact equality cannot be expected: at full value, rounding a component to 8 bits moves the
    // saturation by up to about 0.5/255, or 0.002, which the tolerance covers.
    QVERIFY(qAbs(paleRed.hsvSaturationF() - 0.1) < 0.005);
    QCOMPARE(paleRed.value(), 255);
    QCOMPARE(paleRed.alpha(), 255);
    QVERIFY(paleRed != QColor(255, 0, 0));
    // Neither the NaN status of this row nor the zero status of the next turns the time cell red;
    // each gets a grey of its own.
    QCOMPARE(background(1, 0), modifier.pale(QColor(206, 210, 219)));
    QCOMPARE(background(2, 0), modifier.pale(QColor(187, 192, 202)));
    QCOMPARE(background(0, 1), modifier.pale(QColor(0, 0, 255)));
    // The second row lightens the type's colour before making it pale. Blue already has full
    // value, so lighter(150) lowers its saturation instead, and the result differs from the row
    // above.
    QCOMPARE(background(1, 1), modifier.pale(QColor(0, 0, 255).lighter(150)));
}

void TstVtl15CmstAggregateQTableModel::oscillogramColumns()
{
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 230});
    const Vtl15CmgValueType mark(0, 254, 128, 7, false, false);
    // The only waveform time equals the time of the only row, which is what puts the "X" in that
    // row's oscillogram cell.
    auto waveforms = std::make_shared<VtlTest::FakeWaveformSource>(
        mark, QList<Vtl15CmtDateTime>{AggregatedRows::timeOf(10)});
    {
        // The model lives only in this inner block, because the source is closed when the model is
        // destroyed. The test keeps its own shared pointer, so it can still read the closed count
        // afterwards.
        auto model = modelOf(rows.reader(), waveforms, 2);
        QCOMPARE(waveforms->opened, 1);
        // The mask value 2 adds one column after time and voltage, which puts the oscillogram at
        // index 2.
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::UserRole + 2).toString(),
                 QStringLiteral("Oscillogram"));
        QCOMPARE(model->data(model->index(0, 2)).toString(), QStringLiteral("X"));
        const auto extra = model->valueTypeOfColumn(2);
        QCOMPARE(extra.first, Vtl15CmgValueType(MTOscillogram, 254, 254, 0));
        // For a stored column the second value is its averaging, as the voltage column shows
        // below; the oscillogram column answers 255 instead.
        QCOMPARE(extra.second, quint8(255));
        QCOMPARE(model->valueTypeOfColumn(1).first, kVoltage.valueType());
        QCOMPARE(model->valueTypeOfColumn(1).second, quint8(Averaging_10min));
        // Column 0 answers the reader's first column.
        QCOMPARE(model->valueTypeOfColumn(0).first, kFlags.valueType());
        QCOMPARE(model->valueTypesOfColumns().size(), 3);
        QCOMPARE(model->data(model->index(0, 2), Qt::BackgroundRole).value<QBrush>().color(),
                 Vtl15CegColorModifier().pale(QColor(0, 128, 0)));
    }
    QCOMPARE(waveforms->closed, 1);

    auto failing = std::make_shared<VtlTest::FakeWaveformSource>(mark, QList<Vtl15CmtDateTime>{},
                                                                 Status_OperationError);
    // The expected warning has to be registered before the model is built, and QTest fails the
    // test if it never arrives. The model still works after the failed attach and leaves the
    // oscillogram cell empty.
    QTest::ignoreMessage(QtWarningMsg, "Attach for oscillogramsReader is error!");
    auto model = modelOf(rows.reader(), failing, 2);
    QCOMPARE(model->data(model->index(0, 2)).toString(), QString());
}

void TstVtl15CmstAggregateQTableModel::rowPositions()
{
    AggregatedRows rows({kFlags, kVoltage});
    rows.addRow(10, {0, 230});
    rows.addRow(20, {0, 231});
    rows.addRow(30, {0, 232});
    auto model = modelOf(rows.reader());
    QCOMPARE(model->rowDateTime(1), AggregatedRows::timeOf(20));
    // Ten minutes are 600000000000 nanoseconds, more than 32 bits can hold; the ull suffix makes
    // the whole product 64-bit.
    QCOMPARE(model->rowDuration(1).nanoseconds(), 10ull * 60 * 1000 * 1000 * 1000);
    // Rows 0, 1 and 2 lie at minutes 10, 20 and 30. An exact hit returns its own row, minute 25
    // falls back to row 1, and a time before the first row gives -1.
    QCOMPARE(model->rowAtOrBefore(AggregatedRows::timeOf(20)), 1);
    QCOMPARE(model->rowAtOrBefore(AggregatedRows::timeOf(25)), 1);
    QCOMPARE(model->rowAtOrBefore(AggregatedRows::timeOf(40)), 2);
    QCOMPARE(model->rowAtOrBefore(AggregatedRows::timeOf(30)), 2);
    QCOMPARE(model->rowAtOrBefore(AggregatedRows::timeOf(5)), -1);
    QCOMPARE(model->rowAtOrAfter(AggregatedRows::timeOf(15)), 1);
    QCOMPARE(model->rowAtOrAfter(AggregatedRows::timeOf(0)), 0);
    // Past the last row the answer is 3, the row count, and not -1. A caller must compare it with
    // the row count before using it as a row.
    QCOMPARE(model->rowAtOrAfter(AggregatedRows::timeOf(40)), 3);

    // With no reader the model behaves as an empty table: both searches give -1, even the one that
    // otherwise answers with the row count.
    auto empty = modelOf(nullptr);
    QCOMPARE(empty->rowCount(), 0);
    QCOMPARE(empty->rowAtOrAfter(AggregatedRows::timeOf(15)), -1);
    QCOMPARE(empty->rowAtOrBefore(AggregatedRows::timeOf(15)), -1);
    QVERIFY(!empty->rowDateTime(0).isValid());
    QCOMPARE(empty->valueTypeOfColumn(1).second, quint8(0));
}

void TstVtl15CmstAggregateQTableModel::rowLimit()
{
    auto model = modelOf(std::make_shared<ManyRows>());
    // The 80000000 rows of the reader are cut to the limit. The marker is counted in it, so rows 0
    // to 70999998 hold data and row 70999999 holds the arrow in both columns.
    QCOMPARE(model->rowCount(), 71000000);
    const QModelIndex marker = model->index(70999999, 0);
    QCOMPARE(model->data(marker).toString(), QStringLiteral("\u2193"));
    QCOMPARE(model->data(model->index(70999999, 1)).toString(), QStringLiteral("\u2193"));
    QCOMPARE(model->data(marker, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignHCenter | Qt::AlignVCenter));
    // The reader returns 1 for every value and a real time for every index, so the row just before
    // the marker must show ordinary text; this catches a marker placed one row early.
    QVERIFY(model->data(model->index(70999998, 0)).toString() != QStringLiteral("\u2193"));
}

VTL_TEST_MAIN(TstVtl15CmstAggregateQTableModel)

#include "tst_vtl15cmstaggregateqtablemodel.moc"
