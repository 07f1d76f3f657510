/*
 * Prepares the two views of one set of limits, a table and a bar graph, and links them to the
 * page; no settings are loaded or stored here. The functions keep no state, since the page passes
 * its own widgets to every call. The init functions lay out a table, prepareBarGraph and
 * setupBarGraph equip a graph, and connectTableAndGraph wires both to the page. The page's slots
 * can then use selectColumn to mark one column in both views and writeGraphValue to bring a graph
 * value into the table and announce it through signalDataChanged.
 */
#include "Vtl15Iwv50160HarmonicsInterharmonics.h"

#include "LimitGraphColours.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kGraphLeftMarginPx = 60;
constexpr int kGraphRightMarginPx = 50;
constexpr int kGraphTopMarginPx = 10;
constexpr int kGraphBottomMarginPx = 25;
constexpr int kGraphRows = 5; // one line per value label 0, 5, 10, 15, 20

constexpr int kOrderAxis = 0;
constexpr int kValueAxis = 1;

// The item is created without an owner; the table takes it over in setItem and deletes it when
// another item replaces it.
QTableWidgetItem* centredItem()
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
    return item;
}

} // namespace

Vtl15Iwv50160HarmonicsInterharmonics::Vtl15Iwv50160HarmonicsInterharmonics(QWidget* parent)
    : Vtl15Iwv50160(parent)
{
}

void Vtl15Iwv50160HarmonicsInterharmonics::connectTableAndGraph(QTableWidget* table,
                                                                Vtl15CwhXyBarSettingsHarmonics* bar)
{
    if (table == nullptr || bar == nullptr)
        return;
    connect(table, SIGNAL(cellChanged(int, int)), this, SIGNAL(signalDataChanged()));
    // The page's slots are not members of this class, so they are named as strings and looked up
    // in the page's meta-object at run time. A slot renamed or given other parameters there still
    // compiles; the connection then fails with no more than a run-time warning.
    connect(table, SIGNAL(itemSelectionChanged()), this, SLOT(slotTableSelect()));
    connect(bar, SIGNAL(signalGraphChanged(int, float)), this, SLOT(slotGraphChanged(int, float)));
    connect(bar, SIGNAL(signalBarSelected(int)), this, SLOT(slotGraphSelect(int)));
}

void Vtl15Iwv50160HarmonicsInterharmonics::initSingleRowTable(QTableWidget* table,
                                                              Vtl15CwdSpinBoxDelegate* delegate,
                                                              int count)
{
    if (table == nullptr || delegate == nullptr)
        return;
    if (table->rowCount() < 1)
        table->setRowCount(1);
    // The table only ever grows: with 60 columns present and a count of 50, columns 50 to 59 keep
    // their items and widths. Columns 0 to 49 get new, empty items, so values must be filled in
    // afterwards.
    if (table->columnCount() < count)
        table->setColumnCount(count);
    for (int column = 0; column < count; ++column)
        table->setItem(0, column, centredItem());
    table->setItemDelegateForRow(0, delegate);
    for (int column = 0; column < count; ++column)
        table->setColumnWidth(column, kColumnWidth);
}

void Vtl15Iwv50160HarmonicsInterharmonics::initTable(QTableWidget* table,
                                                     Vtl15CwdSpinBoxDelegate* delegate, int columns,
                                                     int rows)
{
    if (table == nullptr || delegate == nullptr)
        return;
    QHeaderView* header = table->horizontalHeader();
    // The first rule names one more state than the second and therefore outranks it although it
    // comes earlier: the first section keeps its right border while the others lose theirs.
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section:horizontal:first { border-right: 3px solid gray; }"
                       "QHeaderView::section:horizontal {border: 0px; }"));
    table->setHorizontalHeader(header);
    table->setShowGrid(false);
    if (table->rowCount() < rows)
        table->setRowCount(rows);
    if (table->columnCount() < columns)
        table->setColumnCount(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, centredItem());
        // All rows share the one delegate, so the two decimals apply to the whole table;
        // initSingleRowTable leaves the delegate's decimals as they are.
        delegate->setDecimals(2);
        table->setItemDelegateForRow(row, delegate);
    }
}

void Vtl15Iwv50160HarmonicsInterharmonics::selectColumn(QTableWidget* table,
                                                        Vtl15CwhXyBarSettingsHarmonics* bar,
                                                        QWidget* canvas, int column)
{
    if (table == nullptr || bar == nullptr || canvas == nullptr)
        return;
    // The earlier state is remembered and put back, so a caller that has already blocked the
    // table's signals does not find them unblocked on return.
    const bool wasBlocked = table->blockSignals(true);
    for (int other = 0; other < table->columnCount(); ++other) {
        if (QTableWidgetItem* item = table->item(0, other))
            item->setSelected(false);
    }
    if (column >= 0) {
        if (QTableWidgetItem* item = table->item(0, column))
            item->setSelected(true);
        bar->setSelectedColumn(column);
    }
    table->blockSignals(wasBlocked);
    canvas->update();
}

void Vtl15Iwv50160HarmonicsInterharmonics::prepareBarGraph(Vtl15CwhXyBarSettingsHarmonics* bar,
                                                           QWidget* canvas)
{
    if (bar == nullptr || canvas == nullptr)
        return;
    canvas->installEventFilter(bar);
    bar->setViewport(canvas);
    bar->setMargins(kGraphLeftMarginPx, kGraphRightMarginPx, kGraphTopMarginPx,
                    kGraphBottomMarginPx);
    bar->setGrid(0, kGraphRows);
    bar->setBackgroundColor(kLimitGraphBackground);
    bar->setGridColor(kLimitGraphGrid);
    bar->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kBars);
    bar->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kLimit);
}

void Vtl15Iwv50160HarmonicsInterharmonics::setupBarGraph(Vtl15CwhXyBarSettingsHarmonics* bar,
                                                         int count)
{
    if (bar == nullptr)
        return;
    QStringList orders;
    // Here count is the highest order, not a number of columns: 50 gives the 49 labels "2" to
    // "50", with order 2 at index 0. A count below 2 gives no labels.
    for (int order = 2; order <= count; ++order)
        orders.append(QString::number(order));
    bar->setScaleLabels(orders, kOrderAxis);
    bar->setScaleLabels({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"),
                         QStringLiteral("15"), QStringLiteral("20")},
                        kValueAxis);
    bar->setSeriesRange(0.0f, kGraphMaximum, Vtl15CwhXyBarSettingsHarmonics::kBars);
    bar->setSeriesRange(0.0f, kGraphMaximum, Vtl15CwhXyBarSettingsHarmonics::kLimit);
    bar->setEditable(true);
}

void Vtl15Iwv50160HarmonicsInterharmonics::writeGraphValue(QTableWidget* table, int column,
                                                           float value)
{
    if (table == nullptr)
        return;
    // The text is written with a point as decimal separator whatever the locale, so 7.126 becomes
    // "7.13". In a connected table a changed text already raises signalDataChanged through
    // cellChanged; the emit below also reports when the text stays the same or the column has no
    // item.
    if (QTableWidgetItem* item = table->item(0, column))
        item->setText(QString::number(double(value), 'f', 2));
    emit signalDataChanged();
}

} // namespace Vtl15
