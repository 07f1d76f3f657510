/*
 * Shows and edits a pair of measures, one limit per order and one total limit, for pages that
 * supply the measures and the texts. populateOrders fixes the order range and lays out graph and
 * table to fit; the load functions and updateGraph then bring in the document's values. Edits in
 * cells, check boxes and the spin box raise signalDataChanged, which is connected to the slot that
 * stores the page and reloads it. A dragged bar takes the same path, because its value is first
 * written into its table cell. Table column, bar and order correspond by position, starting at
 * m_firstOrder.
 */
#include "Vtl15IwvHarmonicsInterharmonics.h"

#include "LimitGraphColours.h"
#include "RecordedDataFeatures.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15Cps.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15SettingsValueScaling.h"

#include <QtCore/QDebug>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kMaximumThreshold = 2;
constexpr quint8 kAnyChannel = 254;
constexpr int kColumnWidth = 55;
constexpr int kValueAxis = 1;
constexpr int kOrderAxis = 0;

} // namespace

// The order of the steps matters: the form must exist before its canvas and table are used,
// buildTable needs the delegate, and connectControls compares the finished table's column count
// with the order range before it binds the table to the per-order row.
Vtl15IwvHarmonicsInterharmonics::Vtl15IwvHarmonicsInterharmonics(QWidget* parent, int firstOrder,
                                                                 int lastOrder)
    : Vtl15IwvSettings(parent)
    , m_firstOrder(firstOrder)
    , m_lastOrder(lastOrder)
{
    m_ui.setupUi(this);
    m_graph = new Vtl15CwhXyBarSettingsHarmonics(this);
    m_ui.canvas->installEventFilter(m_graph);
    m_graph->setViewport(m_ui.canvas);
    m_delegate = new Vtl15CwdSpinBoxDelegate(this);
    buildTable();
    buildGraph();
    connectControls();
}

Vtl15IwvHarmonicsInterharmonics::~Vtl15IwvHarmonicsInterharmonics()
{
    // A cell editor still open commits when QWidget's destructor takes its focus away; the
    // page's own parts are gone by then, so the table and the graph must no longer reach it.
    // The unfinished edit is dropped, as with Escape.
    disconnect(m_ui.table, nullptr, this, nullptr);
    disconnect(m_graph, nullptr, this, nullptr);
}

void Vtl15IwvHarmonicsInterharmonics::connectControls()
{
    // This connection closes the loop: the slotChanged overloads with arguments only emit
    // signalDataChanged, and the one without arguments stores and reloads. During refresh the
    // page's own signals are blocked, so controls that change while loading still reach those
    // overloads, but their emit goes nowhere and nothing is stored.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    for (Vtl15CwgAggregationCheck* check :
         {m_ui.THDTIDCheckBoxes, m_ui.HarmonicsInterharmonicsCheckBoxes})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                QOverload<int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    connect(m_ui.comboBox_THDCalculation, &Vtl15CwgComboBox::signalChanged, this,
            QOverload<>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    for (Vtl15CwgCheckBox* box :
         {m_ui.THDTIDLogEvents, m_ui.HarmonicsInterharmonicsLogEvents, m_ui.TDDAverageCheckBox})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    // The spin box reports each finished edit once.
    connect(m_ui.THDTIDEventsMax, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            [this] { slotChanged(m_ui.THDTIDEventsMax->value()); });
    connect(m_ui.HarmonicsInterharmonicsUnit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotViewChanged);
    connect(m_ui.table, &QTableWidget::cellChanged, this,
            QOverload<int, int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    connect(m_ui.table, &QTableWidget::itemSelectionChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotTableSelect);
    connect(m_graph, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotGraphChanged);
    connect(m_graph, &Vtl15CwhXyBarSettingsHarmonics::signalBarSelected, this,
            &Vtl15IwvHarmonicsInterharmonics::slotGraphSelect);

    m_totalRow.logCheckBox = m_ui.THDTIDLogEvents;
    m_totalRow.addThresholdWidget(kMaximumThreshold, kAnyChannel, m_ui.THDTIDEventsMax);
    m_totalRow.dependentWidgets = {m_ui.label_121, m_ui.label_123};

    m_orderRow.logCheckBox = m_ui.HarmonicsInterharmonicsLogEvents;
    m_orderRow.unitCombo = m_ui.HarmonicsInterharmonicsUnit;
    m_orderRow.dependentWidgets = {m_ui.label};
    // The table is bound here only if the row has no threshold boxes or table yet and the table
    // fits the range, for example 49 columns for orders 2 to 50. populateOrders binds it again
    // whenever the range is determined from the model.
    if (m_orderRow.thresholdBoxes.isEmpty() && m_orderRow.orderTable == nullptr
        && m_ui.table->rowCount() == 1
        && m_ui.table->columnCount() == m_lastOrder - m_firstOrder + 1) {
        m_orderRow.orderTable = m_ui.table;
        m_orderRow.tableThresholdType = kMaximumThreshold;
        m_orderRow.tableChannel = kAnyChannel;
        // The row keeps its orders as qint8, so an order must not exceed 127.
        m_orderRow.firstOrder = qint8(m_firstOrder);
        m_orderRow.lastOrder = qint8(m_lastOrder);
    }
}

void Vtl15IwvHarmonicsInterharmonics::setOrderRange(int first, int last)
{
    m_firstOrder = first;
    m_lastOrder = last;
}

void Vtl15IwvHarmonicsInterharmonics::buildTable()
{
    // A model without these orders reports (-1, -1): no column then.
    const int columns = qMax(0, m_lastOrder - m_firstOrder + 1);
    // New items would otherwise raise cellChanged, which leads to storing the page from a
    // half-built table. The blocker restores the table's former signal state when the function
    // returns.
    const QSignalBlocker blocker(m_ui.table);
    if (m_ui.table->rowCount() != 1)
        m_ui.table->setRowCount(1);
    // Rebuilding 49 to 51 columns at every refresh is what makes an edit slow: the columns are
    // only laid anew when their number changes.
    if (m_ui.table->columnCount() != columns) {
        m_ui.table->setColumnCount(columns);
        // When the number changes, every column gets a new empty item, including columns that were
        // there before; setItem deletes the old one. No pointer to a cell may therefore be kept
        // across a rebuild, and the values have to be loaded again.
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
            m_ui.table->setItem(0, column, item);
            m_ui.table->setColumnWidth(column, kColumnWidth);
        }
    }
    if (m_ui.table->verticalHeaderItem(0) == nullptr)
        m_ui.table->setVerticalHeaderItem(0, new QTableWidgetItem);
    // The per-order row gives the delegate its range at every load.
    if (m_ui.table->itemDelegate() != m_delegate)
        m_ui.table->setItemDelegate(m_delegate);
}

void Vtl15IwvHarmonicsInterharmonics::buildGraph()
{
    m_graph->setGrid(0, 9);
    m_graph->setMargins(60, 50, 10, 25);
    // The graph paints nothing behind its bars, grid and labels but this ground (an unset colour
    // reads black).
    m_graph->setBackgroundColor(kLimitGraphBackground);
    m_graph->setGridColor(kLimitGraphGrid);
    m_graph->setScaleTitleBlack(0, kValueAxis);
    QStringList labels;
    // Even orders get an empty label instead of none, so that each label keeps the position of its
    // bar: orders 2 to 6 give "", "3", "", "5", "".
    for (int order = m_firstOrder; order <= m_lastOrder; ++order)
        labels.append(order % 2 != 0 ? QString::number(order) : QString());
    m_graph->setScaleLabels(labels, kOrderAxis);
}

void Vtl15IwvHarmonicsInterharmonics::populateThdCalculation()
{
    // Clearing also drops the current item, so loadThdCalculation has to run afterwards to select
    // the stored code again.
    m_ui.comboBox_THDCalculation->clear();
    // Each item carries its code: a code that cannot be named is skipped and must not shift the
    // codes of the items after it.
    const QList<int> codes = document().currentMeasurementPoint().choice().thdCalculations();
    for (int code : codes) {
        switch (code) {
        case 0: m_ui.comboBox_THDCalculation->addItem(tr("50 harmonics"), code); break;
        case 1: m_ui.comboBox_THDCalculation->addItem(tr("40 harmonics"), code); break;
        default: qWarning() << "value not handled in switch:" << code; break;
        }
    }
}

// Draws from the document, not from the table's texts, so edits show only once they are stored.
// The formatter must match the unit stored for the per-order measure; showTexts returns the
// suitable one.
void Vtl15IwvHarmonicsInterharmonics::updateGraph(MeasureType perOrder, MeasureType total,
                                                  const Vtl15CegTextFormater* formater)
{
    if (formater == nullptr) {
        qWarning() << "pFormater not set";
        return;
    }
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    const bool checked = event.isEventChecked(perOrder);
    m_ui.canvas->setEnabled(checked);
    m_ui.title->setEnabled(checked);

    // The per-order limits and their range are converted from the stored unit to the chosen one,
    // so bars, range and tick labels share one scale.
    const QList<Vtl15CpsScaleOption> options = event.unitChoice().unitOptions(perOrder);
    const int unit = event.unitChoice().unitIndex(perOrder);
    const DiscreteRange orderRange =
        event.eventThresholdLimits(perOrder, kMaximumThreshold, kAnyChannel);
    const double minimum = scaledToOption(options, unit, orderRange.minimum());
    const double maximum = scaledToOption(options, unit, orderRange.maximum());
    const DiscreteRange totalRange =
        event.eventThresholdLimits(total, kMaximumThreshold, kAnyChannel);

    QVector<float> orderValues;
    for (int order = m_firstOrder; order <= m_lastOrder; ++order)
        orderValues.append(float(scaledToOption(
            options, unit,
            event.eventThresholdValue(perOrder, kMaximumThreshold, kAnyChannel, order))));
    // The total is a single value and is not converted, as it is kept in percent. It can share the
    // axis with the bars only when these are in percent too, which is why the limit series is
    // hidden for an absolute unit.
    const QVector<float> totalValues{
        float(event.eventThreshold(total, kMaximumThreshold, kAnyChannel))};

    QList<float> ticks;
    // Five ticks at quarters of the range: a minimum of 0 and a maximum of 20 give 0, 5, 10, 15
    // and 20.
    for (int i = 0; i <= 4; ++i)
        ticks.append(float((maximum - minimum) * i * 0.25));
    m_graph->setScaleTitle(formater->label(ticks), kValueAxis);
    m_graph->setScaleLabels(formater->formatValues(ticks), kValueAxis);

    m_graph->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kBars);
    if (event.isRelativeHarmonicThreshold(perOrder)) {
        m_graph->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kLimit);
        // Both series are drawn against the same axis here, so their ranges must start at the same
        // value and the maximum must be a number. On a mismatch the function ends early: axis
        // labels and visibility are already new, while the series' ranges and values stay as they
        // were.
        if (totalRange.minimum() != minimum || std::isnan(maximum)) {
            qWarning() << "invalid ranges";
            return;
        }
    } else {
        m_graph->setSeriesVisible(false, Vtl15CwhXyBarSettingsHarmonics::kLimit);
    }
    m_graph->setSeriesRange(float(minimum), float(maximum), Vtl15CwhXyBarSettingsHarmonics::kBars);
    m_graph->setSeriesRange(float(totalRange.minimum()), float(totalRange.maximum()),
                            Vtl15CwhXyBarSettingsHarmonics::kLimit);
    m_graph->setSeriesValues(orderValues, Vtl15CwhXyBarSettingsHarmonics::kBars);
    m_graph->setSeriesValues(totalValues, Vtl15CwhXyBarSettingsHarmonics::kLimit);
    // A page that cannot be edited shows no selected bar; -1 stands for no column.
    if (!isEditable())
        m_graph->setSelectedColumn(-1);
    m_ui.canvas->update();
}

void Vtl15IwvHarmonicsInterharmonics::populateOrders(MeasureType perOrder)
{
    QPair<int, int> orders =
        orderRangeForMeasureType(document().currentMeasurementPoint().general(), perOrder);
    // The model's range counts the fundamental among the harmonics; the settings keep limits
    // only for the orders their event section numbers (2 to 50 harmonics, 0 to 50
    // interharmonics), so the range is narrowed to those.
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    // Only the ends are trimmed, so a model range of 1 to 50 with valid numbers 2 to 50 becomes 2
    // to 50. If no order is valid, first ends up one above second, the second loop does not run,
    // and the check below turns the result into the empty range.
    while (orders.first <= orders.second && !event.isValidThresholdNumber(perOrder, orders.first))
        ++orders.first;
    while (orders.second >= orders.first && !event.isValidThresholdNumber(perOrder, orders.second))
        --orders.second;
    // (-1, -1) is a model that records none of these orders.
    if (orders.first < 0 || orders.second < orders.first)
        orders = qMakePair(0, -1);
    // The range has to be set first, because buildGraph and buildTable both read it. The empty
    // range (0, -1) has a width of -1 - 0 + 1 = 0, which gives neither labels nor columns.
    setOrderRange(orders.first, orders.second);
    buildGraph();
    buildTable();
    // The row must describe the same orders as the columns just built, or limits would be read
    // from and written to the wrong order. With a first order of 2, column 3 is order 5.
    m_orderRow.orderTable = m_ui.table;
    m_orderRow.tableThresholdType = kMaximumThreshold;
    m_orderRow.tableChannel = kAnyChannel;
    m_orderRow.firstOrder = qint8(orders.first);
    m_orderRow.lastOrder = qint8(orders.second);
}

void Vtl15IwvHarmonicsInterharmonics::loadAggregations(MeasureType perOrder, MeasureType total)
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.THDTIDCheckBoxes->load(point.aggregate(), total);
    m_ui.HarmonicsInterharmonicsCheckBoxes->load(point.aggregate(), perOrder);
}

void Vtl15IwvHarmonicsInterharmonics::loadEvents(MeasureType perOrder, MeasureType total)
{
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    m_totalRow.load(event, total);
    m_orderRow.load(event, perOrder);
}

// The result points to one of the two formatters passed in, so the caller must keep both alive
// until it has finished drawing. The choice follows the unit stored in the document, not the combo
// box; a new unit must be stored before this is called.
const Vtl15CegTextFormater*
Vtl15IwvHarmonicsInterharmonics::showTexts(MeasureType perOrder, const PageTexts& texts,
                                           const Vtl15CegTextFormater& absolute,
                                           const Vtl15CegTextFormater& relative)
{
    m_ui.groupBox_THD_TID->setTitle(texts.totalTitle);
    m_ui.groupBox_Harmonics_Interharmonics->setTitle(texts.ordersTitle);
    const bool relativeUnit =
        document().currentMeasurementPoint().event().isRelativeHarmonicThreshold(perOrder);
    const QString& plotTitle = relativeUnit ? texts.relativePlotTitle : texts.absolutePlotTitle;
    m_ui.groupBox_plot->setTitle(plotTitle);
    m_ui.title->setText(plotTitle);
    if (m_ui.table->verticalHeaderItem(0) == nullptr)
        m_ui.table->setVerticalHeaderItem(0, new QTableWidgetItem);
    QTableWidgetItem* header = m_ui.table->verticalHeaderItem(0);
    const QString headerText = relativeUnit ? tr("Max [%]") : texts.absoluteHeader;
    header->setText(headerText);
    // The hint allows 10 pixels per character plus one spare: "Max [%]" has 7 characters and asks
    // for 80 pixels. It is computed anew each time because the text changes with the unit and the
    // language.
    header->setSizeHint(QSize(10 * (headerText.size() + 1), 0));
    return relativeUnit ? &relative : &absolute;
}

void Vtl15IwvHarmonicsInterharmonics::storeMeasures(MeasureType perOrder, MeasureType total)
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.THDTIDCheckBoxes->store(point.aggregate(), total);
    m_ui.HarmonicsInterharmonicsCheckBoxes->store(point.aggregate(), perOrder);
    m_totalRow.store(point.event(), total);
    m_orderRow.store(point.event(), perOrder);
}

// A stored code that is not in the list makes findData return -1, which leaves the combo box
// without a current item; storeThdCalculation then does not overwrite that code. The box is
// enabled only if the calculation is not forced and there are at least two entries to choose from.
void Vtl15IwvHarmonicsInterharmonics::loadThdCalculation()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_ui.comboBox_THDCalculation->setCurrentIndex(
        m_ui.comboBox_THDCalculation->findData(point.additional().thdCalculation()));
    m_ui.comboBox_THDCalculation->setEnabled(!point.additional().isThdCalculationForced()
                                             && m_ui.comboBox_THDCalculation->count() >= 2);
}

void Vtl15IwvHarmonicsInterharmonics::storeThdCalculation()
{
    // Without a current item (an empty list, or a stored code it lacks) the stored code stays.
    const QVariant code = m_ui.comboBox_THDCalculation->currentData();
    if (code.isValid())
        document().currentMeasurementPoint().additional().setThdCalculation(code.toInt());
}

void Vtl15IwvHarmonicsInterharmonics::storeUnitChoiceOf(MeasureType perOrder)
{
    if (m_orderRow.unitCombo == nullptr)
        return;
    // The index is the position in the measure's list of unit options, the same number that
    // updateGraph reads back as the unit for its conversions.
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        perOrder, m_orderRow.unitCombo->currentIndex());
}

// The three calls renew the texts of the form and of the two check groups; the refresh then runs
// the page's populate and load, so that texts set in code are made again in the new language.
void Vtl15IwvHarmonicsInterharmonics::retranslate()
{
    m_ui.retranslateUi(this);
    m_ui.THDTIDCheckBoxes->retranslateUi();
    m_ui.HarmonicsInterharmonicsCheckBoxes->retranslateUi();
    refresh();
}

void Vtl15IwvHarmonicsInterharmonics::showEvent(QShowEvent*)
{
    // The page itself takes the focus, so no input field has it when the page appears. The refresh
    // picks up whatever changed in the document while the page was hidden.
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15IwvHarmonicsInterharmonics::updateEditable()
{
    const bool editable = isEditable();
    m_totalRow.updateEditable(editable);
    m_orderRow.updateEditable(editable);
    m_ui.THDTIDCheckBoxes->setInteractive(editable);
    m_ui.HarmonicsInterharmonicsCheckBoxes->setInteractive(editable);
    m_ui.HarmonicsInterharmonicsUnit->setInteractive(editable);
    m_ui.comboBox_THDCalculation->setInteractive(editable);
    m_ui.TDDAverageCheckBox->setInteractive(editable);
    // Without edit triggers the cells can still be selected but no editor opens. slotTableSelect
    // ignores such a selection, so the graph shows no selected bar either.
    m_ui.table->setEditTriggers(
        editable ? QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked
                                                   | QAbstractItemView::EditKeyPressed
                                                   | QAbstractItemView::AnyKeyPressed)
                 : QAbstractItemView::NoEditTriggers);
    m_graph->setEditable(editable);
}

// The cell's row and column are not used: a change in one cell stores the whole page.
void Vtl15IwvHarmonicsInterharmonics::slotChanged(int, int)
{
    emit signalDataChanged();
}

void Vtl15IwvHarmonicsInterharmonics::slotTableSelect()
{
    if (!isEditable())
        return;
    m_graph->setSelectedColumn(m_ui.table->currentColumn());
}

void Vtl15IwvHarmonicsInterharmonics::slotGraphSelect(int iColumn)
{
    // Clearing and setting the selection each can run slotTableSelect, which passes the table's
    // current column to the graph, and setSelected does not move that current column. The graph's
    // column is therefore set last: with column 3 current and bar 7 clicked, the graph is first
    // told 3 and finally 7.
    m_ui.table->clearSelection();
    if (QTableWidgetItem* item = m_ui.table->item(0, iColumn))
        item->setSelected(true);
    m_graph->setSelectedColumn(iColumn);
    m_ui.canvas->update();
}

void Vtl15IwvHarmonicsInterharmonics::slotGraphChanged(int iColumn, float fValue)
{
    // The new text raises cellChanged, and through it the page is stored; there is no separate
    // path for graph edits. The value is rounded to one decimal, so 12.34 becomes "12.3". If the
    // cell already holds that text, it raises no signal and nothing is stored.
    if (QTableWidgetItem* item = m_ui.table->item(0, iColumn))
        item->setData(Qt::DisplayRole, QString::number(double(fValue), 'f', 1));
}

void Vtl15IwvHarmonicsInterharmonics::slotViewChanged()
{
    // Only the unit is written here; this slot neither stores the limits nor reloads the page.
    storeUnitChoice();
}

} // namespace Vtl15
