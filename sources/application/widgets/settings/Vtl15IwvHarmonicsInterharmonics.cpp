#include "Vtl15IwvHarmonicsInterharmonics.h"

#include "FormFont.h"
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
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kMaximumThreshold = 2;
constexpr quint8 kAnyChannel = 254;
constexpr int kColumnWidth = 55;
constexpr int kValueAxis = 1;
constexpr int kOrderAxis = 0;

QGroupBox* groupBox(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(formFont(true));
    return group;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setFont(formFont(false));
    return text;
}

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

Vtl15CwgAggregationCheck* aggregationCheck(QWidget* parent, const char* name)
{
    auto* check = new Vtl15CwgAggregationCheck(parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setFocusPolicy(Qt::TabFocus);
    check->setMinimumHeight(150);
    return check;
}

} // namespace

Vtl15IwvHarmonicsInterharmonics::Vtl15IwvHarmonicsInterharmonics(QWidget* parent, int firstOrder,
                                                                 int lastOrder)
    : Vtl15IwvSettings(parent)
    , m_firstOrder(firstOrder)
    , m_lastOrder(lastOrder)
{
    setupUi();
    m_graph = new Vtl15CwhXyBarSettingsHarmonics(this);
    m_canvas->installEventFilter(m_graph);
    m_graph->setViewport(m_canvas);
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
    disconnect(m_table, nullptr, this, nullptr);
    disconnect(m_graph, nullptr, this, nullptr);
}

void Vtl15IwvHarmonicsInterharmonics::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15IwvHarmonicsInterharmonics"));
    resize(890, 798);
    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_5"));
    top->setSpacing(5);
    top->setContentsMargins(0, 0, 0, 0);

    m_settings = new QWidget(this);
    m_settings->setObjectName(QStringLiteral("widget_2"));
    auto* settings = new QGridLayout(m_settings);
    settings->setObjectName(QStringLiteral("gridLayout_6"));
    settings->setSpacing(5);
    settings->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_settings, 0, 0);

    // Total distortion.
    m_groupTotal = groupBox(m_settings, "groupBox_THD_TID");
    m_groupTotal->setTitle(QStringLiteral("THD/TID ##"));
    auto* total = new QGridLayout(m_groupTotal);
    total->setObjectName(QStringLiteral("gridLayout_7"));
    total->setSpacing(5);
    total->setContentsMargins(2, 2, 2, 2);
    m_totalChecks = aggregationCheck(m_groupTotal, "THDTIDCheckBoxes");
    total->addWidget(m_totalChecks, 0, 0, 1, 4);
    total->addWidget(line(m_groupTotal, "line"), 1, 0, 1, 4);
    m_totalLogEvents = new Vtl15CwgCheckBox(m_groupTotal);
    m_totalLogEvents->setObjectName(QStringLiteral("THDTIDLogEvents"));
    total->addWidget(m_totalLogEvents, 2, 0, 1, 4);
    m_labelMax = label(m_groupTotal, "label_121");
    m_labelMax->setMinimumWidth(40);
    total->addWidget(m_labelMax, 3, 0, 1, 2);
    m_totalMax = new Vtl15CwgDoubleSpinBox(m_groupTotal);
    m_totalMax->setObjectName(QStringLiteral("THDTIDEventsMax"));
    m_totalMax->setMinimumWidth(104);
    m_totalMax->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    total->addWidget(m_totalMax, 3, 2);
    m_labelPercent = label(m_groupTotal, "label_123");
    total->addWidget(m_labelPercent, 3, 3);
    settings->addWidget(m_groupTotal, 0, 0);

    // Individual orders.
    m_groupOrders = groupBox(m_settings, "groupBox_Harmonics_Interharmonics");
    m_groupOrders->setTitle(QStringLiteral("Harmonics/Interharmonics ##"));
    m_groupOrders->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    auto* orders = new QGridLayout(m_groupOrders);
    orders->setObjectName(QStringLiteral("gridLayout"));
    orders->setSpacing(5);
    orders->setContentsMargins(2, 2, 2, 2);
    m_orderChecks = aggregationCheck(m_groupOrders, "HarmonicsInterharmonicsCheckBoxes");
    orders->addWidget(m_orderChecks, 0, 0, 1, 2);
    orders->addWidget(line(m_groupOrders, "line_2"), 1, 0, 1, 2);
    m_orderLogEvents = new Vtl15CwgCheckBox(m_groupOrders);
    m_orderLogEvents->setObjectName(QStringLiteral("HarmonicsInterharmonicsLogEvents"));
    orders->addWidget(m_orderLogEvents, 2, 0);
    orders->addWidget(line(m_groupOrders, "line_8"), 3, 0, 1, 2);
    auto* placeHolder = new QFrame(m_groupOrders);
    placeHolder->setObjectName(QStringLiteral("frame_3"));
    placeHolder->setFrameShape(QFrame::StyledPanel);
    auto* placeLayout = new QHBoxLayout(placeHolder);
    placeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    placeLayout->setSpacing(0);
    placeLayout->setContentsMargins(0, 0, 0, 0);
    orders->addWidget(placeHolder, 4, 0, 1, 2);
    m_labelUnit = label(m_groupOrders, "label");
    orders->addWidget(m_labelUnit, 6, 0);
    m_unit = new Vtl15CwgComboBox(m_groupOrders);
    m_unit->setObjectName(QStringLiteral("HarmonicsInterharmonicsUnit"));
    m_unit->setMaximumWidth(50);
    orders->addWidget(m_unit, 6, 1);
    orders->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0, 1,
                    2);
    settings->addWidget(m_groupOrders, 0, 1, 2, 1);

    // THD reference and TDD averaging.
    auto* choices = new QHBoxLayout;
    choices->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_groupThdCalculation = groupBox(m_settings, "groupBox_THDCalculation");
    auto* thd = new QGridLayout(m_groupThdCalculation);
    thd->setObjectName(QStringLiteral("gridLayout_8"));
    thd->setSpacing(9);
    thd->setContentsMargins(0, 9, 0, 9);
    m_labelThdCalculation = label(m_groupThdCalculation, "label_126");
    m_labelThdCalculation->setMinimumWidth(40);
    thd->addWidget(m_labelThdCalculation, 0, 0);
    m_thdCalculation = new Vtl15CwgComboBox(m_groupThdCalculation);
    m_thdCalculation->setObjectName(QStringLiteral("comboBox_THDCalculation"));
    thd->addWidget(m_thdCalculation, 0, 1);
    choices->addWidget(m_groupThdCalculation);
    m_groupTdd = groupBox(m_settings, "groupBox_TDDCalculation");
    m_groupTdd->setMinimumWidth(110);
    auto* tdd = new QGridLayout(m_groupTdd);
    tdd->setObjectName(QStringLiteral("gridLayout_9"));
    tdd->setSpacing(9);
    tdd->setContentsMargins(0, 9, 0, 9);
    m_tddAverage = new Vtl15CwgCheckBox(m_groupTdd);
    m_tddAverage->setObjectName(QStringLiteral("TDDAverageCheckBox"));
    tdd->addWidget(m_tddAverage, 0, 0);
    choices->addWidget(m_groupTdd);
    settings->addLayout(choices, 1, 0);

    // Graph and table.
    m_groupPlot = groupBox(this, "groupBox_plot");
    m_groupPlot->setTitle(QStringLiteral("#TEXT#"));
    auto* plot = new QGridLayout(m_groupPlot);
    plot->setObjectName(QStringLiteral("gridLayout_2"));
    plot->setSpacing(2);
    plot->setContentsMargins(2, 2, 2, 2);
    m_title = label(m_groupPlot, "title");
    m_title->setText(QStringLiteral("#TEXT#"));
    m_title->setAlignment(Qt::AlignCenter);
    plot->addWidget(m_title, 0, 0, 1, 3);
    auto* collapsed = new QFrame(m_groupPlot);
    collapsed->setObjectName(QStringLiteral("frame_2"));
    collapsed->setFont(formFont(false));
    collapsed->setFrameShape(QFrame::StyledPanel);
    collapsed->setFrameShadow(QFrame::Raised);
    collapsed->setMinimumSize(0, 0);
    collapsed->setMaximumSize(0, 0);
    auto* collapsedLayout = new QVBoxLayout(collapsed);
    collapsedLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    collapsedLayout->setSpacing(2);
    collapsedLayout->setContentsMargins(2, 2, 2, 2);
    plot->addWidget(collapsed, 2, 0);
    m_canvas = new Vtl15CwgCanvas(m_groupPlot);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->addWidget(m_canvas, 1, 1, 1, 2);
    m_table = new QTableWidget(m_groupPlot);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setRowCount(1);
    m_table->setFrameShadow(QFrame::Plain);
    for (QHeaderView* header : {m_table->horizontalHeader(), m_table->verticalHeader()}) {
        header->setMinimumSectionSize(40);
        header->setDefaultSectionSize(40);
    }
    plot->addWidget(m_table, 2, 1, 1, 2);
    top->addWidget(m_groupPlot, 3, 0);

    retranslateUi();
}

void Vtl15IwvHarmonicsInterharmonics::retranslateUi()
{
    m_totalLogEvents->setText(tr("Log events"));
    m_labelMax->setText(tr("Max"));
    m_labelPercent->setText(tr("%"));
    m_orderLogEvents->setText(tr("Log events"));
    m_labelUnit->setText(tr("Unit"));
    m_groupThdCalculation->setTitle(tr("THD calculated from"));
    m_labelThdCalculation->setText(tr("THD calculated from"));
    m_groupTdd->setTitle(tr("Current TDD"));
    m_tddAverage->setText(tr("Average"));
}

void Vtl15IwvHarmonicsInterharmonics::connectControls()
{
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    for (Vtl15CwgAggregationCheck* check : {m_totalChecks, m_orderChecks})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                QOverload<int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    connect(m_thdCalculation, &Vtl15CwgComboBox::signalChanged, this,
            QOverload<>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    for (Vtl15CwgCheckBox* box : {m_totalLogEvents, m_orderLogEvents, m_tddAverage})
        connect(box, &QCheckBox::stateChanged, this,
                QOverload<int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    // The spin box reports each finished edit once.
    connect(m_totalMax, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            [this] { slotChanged(m_totalMax->value()); });
    connect(m_unit, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotViewChanged);
    connect(m_table, &QTableWidget::cellChanged, this,
            QOverload<int, int>::of(&Vtl15IwvHarmonicsInterharmonics::slotChanged));
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotTableSelect);
    connect(m_graph, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged, this,
            &Vtl15IwvHarmonicsInterharmonics::slotGraphChanged);
    connect(m_graph, &Vtl15CwhXyBarSettingsHarmonics::signalBarSelected, this,
            &Vtl15IwvHarmonicsInterharmonics::slotGraphSelect);

    m_totalRow.logCheckBox = m_totalLogEvents;
    m_totalRow.addThresholdWidget(kMaximumThreshold, kAnyChannel, m_totalMax);
    m_totalRow.dependentWidgets = {m_labelMax, m_labelPercent};

    m_orderRow.logCheckBox = m_orderLogEvents;
    m_orderRow.unitCombo = m_unit;
    m_orderRow.dependentWidgets = {m_labelUnit};
    if (m_orderRow.thresholdBoxes.isEmpty() && m_orderRow.orderTable == nullptr
        && m_table->rowCount() == 1 && m_table->columnCount() == m_lastOrder - m_firstOrder + 1) {
        m_orderRow.orderTable = m_table;
        m_orderRow.tableThresholdType = kMaximumThreshold;
        m_orderRow.tableChannel = kAnyChannel;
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
    const QSignalBlocker blocker(m_table);
    if (m_table->rowCount() != 1)
        m_table->setRowCount(1);
    // Rebuilding 49 to 51 columns at every refresh is what makes an edit slow: the columns are
    // only laid anew when their number changes.
    if (m_table->columnCount() != columns) {
        m_table->setColumnCount(columns);
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
            m_table->setItem(0, column, item);
            m_table->setColumnWidth(column, kColumnWidth);
        }
    }
    if (m_table->verticalHeaderItem(0) == nullptr)
        m_table->setVerticalHeaderItem(0, new QTableWidgetItem);
    // The per-order row gives the delegate its range at every load.
    if (m_table->itemDelegate() != m_delegate)
        m_table->setItemDelegate(m_delegate);
}

void Vtl15IwvHarmonicsInterharmonics::buildGraph()
{
    m_graph->setGrid(0, 9);
    m_graph->setMargins(60, 50, 10, 25);
    m_graph->setScaleTitleBlack(0, kValueAxis);
    QStringList labels;
    for (int order = m_firstOrder; order <= m_lastOrder; ++order)
        labels.append(order % 2 != 0 ? QString::number(order) : QString());
    m_graph->setScaleLabels(labels, kOrderAxis);
}

void Vtl15IwvHarmonicsInterharmonics::populateThdCalculation()
{
    m_thdCalculation->clear();
    const QList<int> codes = document().currentMeasurementPoint().choice().thdCalculations();
    for (int code : codes) {
        switch (code) {
        case 0: m_thdCalculation->addItem(tr("50 harmonics")); break;
        case 1: m_thdCalculation->addItem(tr("40 harmonics")); break;
        default: qWarning() << "value not handled in switch:" << code; break;
        }
    }
}

void Vtl15IwvHarmonicsInterharmonics::updateGraph(MeasureType perOrder, MeasureType total,
                                                  const Vtl15CegTextFormater* formater)
{
    if (formater == nullptr) {
        qWarning() << "pFormater not set";
        return;
    }
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    const bool checked = event.isEventChecked(perOrder);
    m_canvas->setEnabled(checked);
    m_title->setEnabled(checked);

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
    const QVector<float> totalValues{
        float(event.eventThreshold(total, kMaximumThreshold, kAnyChannel))};

    QList<float> ticks;
    for (int i = 0; i <= 4; ++i)
        ticks.append(float((maximum - minimum) * i * 0.25));
    m_graph->setScaleTitle(formater->label(ticks), kValueAxis);
    m_graph->setScaleLabels(formater->formatValues(ticks), kValueAxis);

    m_graph->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kBars);
    if (event.isRelativeHarmonicThreshold(perOrder)) {
        m_graph->setSeriesVisible(true, Vtl15CwhXyBarSettingsHarmonics::kLimit);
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
    if (!isEditable())
        m_graph->setSelectedColumn(-1);
    m_canvas->update();
}

void Vtl15IwvHarmonicsInterharmonics::populateOrders(MeasureType perOrder)
{
    QPair<int, int> orders =
        orderRangeForMeasureType(document().currentMeasurementPoint().general(), perOrder);
    // The model's range counts the fundamental among the harmonics; the settings keep limits
    // only for the orders their event section numbers (2 to 50 harmonics, 0 to 50
    // interharmonics), so the range is narrowed to those.
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    while (orders.first <= orders.second && !event.isValidThresholdNumber(perOrder, orders.first))
        ++orders.first;
    while (orders.second >= orders.first && !event.isValidThresholdNumber(perOrder, orders.second))
        --orders.second;
    // (-1, -1) is a model that records none of these orders.
    if (orders.first < 0 || orders.second < orders.first)
        orders = qMakePair(0, -1);
    setOrderRange(orders.first, orders.second);
    buildGraph();
    buildTable();
    m_orderRow.orderTable = m_table;
    m_orderRow.tableThresholdType = kMaximumThreshold;
    m_orderRow.tableChannel = kAnyChannel;
    m_orderRow.firstOrder = qint8(orders.first);
    m_orderRow.lastOrder = qint8(orders.second);
}

void Vtl15IwvHarmonicsInterharmonics::loadAggregations(MeasureType perOrder, MeasureType total)
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_totalChecks->load(point.aggregate(), total);
    m_orderChecks->load(point.aggregate(), perOrder);
}

void Vtl15IwvHarmonicsInterharmonics::loadEvents(MeasureType perOrder, MeasureType total)
{
    const Vtl15CpsEvent& event = document().currentMeasurementPoint().event();
    m_totalRow.load(event, total);
    m_orderRow.load(event, perOrder);
}

const Vtl15CegTextFormater*
Vtl15IwvHarmonicsInterharmonics::showTexts(MeasureType perOrder, const PageTexts& texts,
                                           const Vtl15CegTextFormater& absolute,
                                           const Vtl15CegTextFormater& relative)
{
    m_groupTotal->setTitle(texts.totalTitle);
    m_groupOrders->setTitle(texts.ordersTitle);
    const bool relativeUnit =
        document().currentMeasurementPoint().event().isRelativeHarmonicThreshold(perOrder);
    const QString& plotTitle = relativeUnit ? texts.relativePlotTitle : texts.absolutePlotTitle;
    m_groupPlot->setTitle(plotTitle);
    m_title->setText(plotTitle);
    if (m_table->verticalHeaderItem(0) == nullptr)
        m_table->setVerticalHeaderItem(0, new QTableWidgetItem);
    QTableWidgetItem* header = m_table->verticalHeaderItem(0);
    const QString headerText = relativeUnit ? tr("Max [%]") : texts.absoluteHeader;
    header->setText(headerText);
    header->setSizeHint(QSize(10 * (headerText.size() + 1), 0));
    return relativeUnit ? &relative : &absolute;
}

void Vtl15IwvHarmonicsInterharmonics::storeMeasures(MeasureType perOrder, MeasureType total)
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_totalChecks->store(point.aggregate(), total);
    m_orderChecks->store(point.aggregate(), perOrder);
    m_totalRow.store(point.event(), total);
    m_orderRow.store(point.event(), perOrder);
}

void Vtl15IwvHarmonicsInterharmonics::loadThdCalculation()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const int index = point.choice().thdCalculations().indexOf(point.additional().thdCalculation());
    m_thdCalculation->setCurrentIndex(index);
    m_thdCalculation->setEnabled(!point.additional().isThdCalculationForced()
                                 && m_thdCalculation->count() >= 2);
}

void Vtl15IwvHarmonicsInterharmonics::storeThdCalculation()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const QList<int> codes = point.choice().thdCalculations();
    const int index = m_thdCalculation->currentIndex();
    if (index >= 0 && index < codes.size())
        point.additional().setThdCalculation(codes.at(index));
}

void Vtl15IwvHarmonicsInterharmonics::storeUnitChoiceOf(MeasureType perOrder)
{
    if (m_orderRow.unitCombo == nullptr)
        return;
    document().currentMeasurementPoint().event().unitChoice().setUnitIndex(
        perOrder, m_orderRow.unitCombo->currentIndex());
}

void Vtl15IwvHarmonicsInterharmonics::retranslate()
{
    retranslateUi();
    m_totalChecks->retranslateUi();
    m_orderChecks->retranslateUi();
    refresh();
}

void Vtl15IwvHarmonicsInterharmonics::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15IwvHarmonicsInterharmonics::updateEditable()
{
    const bool editable = isEditable();
    m_totalRow.updateEditable(editable);
    m_orderRow.updateEditable(editable);
    m_totalChecks->setInteractive(editable);
    m_orderChecks->setInteractive(editable);
    m_unit->setInteractive(editable);
    m_thdCalculation->setInteractive(editable);
    m_tddAverage->setInteractive(editable);
    m_table->setEditTriggers(
        editable ? QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked
                                                   | QAbstractItemView::EditKeyPressed
                                                   | QAbstractItemView::AnyKeyPressed)
                 : QAbstractItemView::NoEditTriggers);
    m_graph->setEditable(editable);
}

void Vtl15IwvHarmonicsInterharmonics::slotChanged(int, int)
{
    emit signalDataChanged();
}

void Vtl15IwvHarmonicsInterharmonics::slotTableSelect()
{
    if (!isEditable())
        return;
    m_graph->setSelectedColumn(m_table->currentColumn());
}

void Vtl15IwvHarmonicsInterharmonics::slotGraphSelect(int iColumn)
{
    m_table->clearSelection();
    if (QTableWidgetItem* item = m_table->item(0, iColumn))
        item->setSelected(true);
    m_graph->setSelectedColumn(iColumn);
    m_canvas->update();
}

void Vtl15IwvHarmonicsInterharmonics::slotGraphChanged(int iColumn, float fValue)
{
    if (QTableWidgetItem* item = m_table->item(0, iColumn))
        item->setData(Qt::DisplayRole, QString::number(double(fValue), 'f', 1));
}

void Vtl15IwvHarmonicsInterharmonics::slotViewChanged()
{
    storeUnitChoice();
}

} // namespace Vtl15
