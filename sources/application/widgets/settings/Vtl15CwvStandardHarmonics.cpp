/*
 * Edits the harmonic limits of a norm: limits per order in a table with a bar graph, single
 * tolerances and time shares, range boundaries shown in pairs, and short-circuit-ratio tables.
 * load sets visibility first, then the single values and boundaries, and then takes either the
 * GOST branch or the one for the other norms; store follows the same branches on NormTracker's
 * current norm. Edits are relayed through signalDataChanged to slotChanged, which stores the page
 * and reloads the boundaries with signals blocked. Limits are read back from table text, where an
 * empty cell means that the norm holds no limit and nothing is written.
 */
#include "Vtl15CwvStandardHarmonics.h"

#include "Norm.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtCore/QDebug>
#include <QtCore/QSignalBlocker>
#include <QtCore/QVariant>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <cmath>
#include <limits>

namespace Vtl15 {

namespace {

using Norms::NormParameters;

constexpr int kValueAxis = 1;
// The side passed with each tolerance this page reads or writes.
constexpr int kPlus = 0;
constexpr int kCurrentTab = 1;
constexpr int kCurrentLastOrder = 40;
constexpr int kOddLimitColumns = 6;
constexpr int kOddAndEvenLimitColumns = 7;
constexpr int kLimitRows = 5;
constexpr int kSmallLimitRows = 3;
constexpr int kLimitDecimals = 2;

// Where a single value of the page lives in the norm.
enum class Part {
    TimeInterval,
    Tolerance
};

struct ValueRow
{
    // A pointer to a member of the form and not to a widget, so one constant table serves each
    // page instance; it is applied to the page's own form as ui.*row.box.
    Vtl15CwgDoubleSpinBox* Ui_Vtl15CwvStandardHarmonics::*box;
    Part part;
    int type;
};

// Every single value of the page, GOST and other norms alike.
const ValueRow kValueRows[] = {
    {&Ui_Vtl15CwvStandardHarmonics::THDTolerance, Part::Tolerance,
     NormParameters::VoltageTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::THDToleranceWeek, Part::Tolerance,
     NormParameters::VoltageTHDWeek},
    {&Ui_Vtl15CwvStandardHarmonics::THDTimeLimit, Part::TimeInterval,
     NormParameters::VoltageTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::THDTimeLimitWeek, Part::TimeInterval,
     NormParameters::VoltageTHDWeek},
    {&Ui_Vtl15CwvStandardHarmonics::HighOrderTimeLimit, Part::TimeInterval,
     NormParameters::HarmonicsPartial},
    {&Ui_Vtl15CwvStandardHarmonics::HighOrderTimeLimitWeek, Part::TimeInterval,
     NormParameters::HarmonicsWeek},
    {&Ui_Vtl15CwvStandardHarmonics::THD_I_Tolerance, Part::Tolerance,
     NormParameters::CurrentTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::THD_I_TimeLimit, Part::TimeInterval,
     NormParameters::CurrentTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::CurrentHarmonicsHighOrderTimeLimit, Part::TimeInterval,
     NormParameters::CurrentHarmonicsPartial},
    {&Ui_Vtl15CwvStandardHarmonics::LimitOddHarmonicsAboveThreshold_edit, Part::TimeInterval,
     NormParameters::OddHarmonics},
    {&Ui_Vtl15CwvStandardHarmonics::HarmonicsFactorKUTimeLimit, Part::TimeInterval,
     NormParameters::VoltageTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::HarmonicsFactorKUTolerancePlus, Part::Tolerance,
     NormParameters::VoltageTHDPartial},
    {&Ui_Vtl15CwvStandardHarmonics::HarmonicsFactorKU100TolerancePlus, Part::Tolerance,
     NormParameters::VoltageTHDWeek},
};

double thdTolerance(const Norm& norm, int type)
{
    return norm.tolerances().tolerance(type, kPlus);
}

void storeTimeInterval(Norm& norm, const Vtl15CwgDoubleSpinBox* box, int type)
{
    norm.timeInterval().setTimeInterval(type, box->value());
}

void storeTolerance(Norm& norm, const Vtl15CwgDoubleSpinBox* box, int type)
{
    norm.tolerances().setTolerance(type, kPlus, box->value());
}

// Range first, so that the value is not clamped into the bounds of the norm shown before; a
// value the norm does not hold leaves the box as it was.
void loadBox(Vtl15CwgDoubleSpinBox* box, const DiscreteRange& range, double value, int decimals)
{
    // Decimals come before range and value because the spin box rounds both to them: with none
    // set, 0.25 would become 0.
    box->setDecimals(decimals);
    box->setRange(range);
    if (std::isfinite(value))
        box->setValue(value);
}

QString limitText(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', kLimitDecimals) : QString();
}

// A cell's number; false for a missing item or a text that is no number (a cell never loaded).
bool cellValue(const QTableWidget* table, int row, int column, double& value)
{
    const QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr)
        return false;
    bool ok = false;
    value = item->text().toDouble(&ok);
    return ok && std::isfinite(value);
}

void setCellText(QTableWidget* table, int row, int column, const QString& text)
{
    // A changed text makes the table emit cellChanged, which the page takes for an edit; a caller
    // that does not want that has to block the table first.
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
}

// Cell (row, column) of the short-circuit-ratio tables holds limit index 10 row + column + 1.
int limitIndex(int row, int column)
{
    // Row 0, column 0 is index 1, and row 2, column 3 is index 24. With seven columns at most, the
    // last digit stays within 1 to 7, so no two cells share an index.
    return 10 * row + column + 1;
}

// The member pointer picks the odd or the even limits, so one loop serves both. Row and column
// counts come in the opposite order to the initTable calls.
void fillLimitTable(QTableWidget* table, int rows, int columns, const QList<int>& held,
                    double (Norms::NormTolerancesData::*limit)(int) const,
                    const Norms::NormTolerancesData& data)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = limitIndex(row, column);
            // The norm is asked just for indexes it lists. The others get NaN, which limitText
            // turns into an empty cell, clearing what the norm before left there.
            const double value = held.contains(index) ? (data.*limit)(index)
                                                      : std::numeric_limits<double>::quiet_NaN();
            setCellText(table, row, column, limitText(value));
        }
    }
}

} // namespace

Vtl15CwvStandardHarmonics::Vtl15CwvStandardHarmonics(QWidget* parent)
    : Vtl15Iwv50160HarmonicsInterharmonics(parent)
{
    ui.setupUi(this);

    // Each entry starts with its table, canvas and column count; graph and delegate stay null
    // until the loop below creates them.
    m_editors[Editor_VoltagePartial] = {ui.table_harmonicsPartial, ui.canvas_harmonicsPartial,
                                        nullptr, nullptr, kVoltageColumns};
    m_editors[Editor_VoltageWeek] = {ui.table_harmonicsWeek, ui.canvas_harmonicsWeek, nullptr,
                                     nullptr, kVoltageColumns};
    m_editors[Editor_GostPartial] = {ui.table_GostPartial, ui.canvas_GostPartial, nullptr, nullptr,
                                     kShortColumns};
    m_editors[Editor_GostWeek] = {ui.table_GostWeek, ui.canvas_GostWeek, nullptr, nullptr,
                                  kShortColumns};
    m_editors[Editor_CurrentPartial] = {ui.table_currentHarmonicsPartial,
                                        ui.canvas_currentHarmonicsPartial, nullptr, nullptr,
                                        kShortColumns};
    m_editors[Editor_CurrentWeek] = {ui.table_currentHarmonicsWeek, ui.canvas_currentHarmonicsWeek,
                                     nullptr, nullptr, kShortColumns};
    for (OrderEditor& editor : m_editors) {
        // The page is the Qt parent of graph and delegate and deletes them; the editor entry just
        // refers to them.
        editor.graph = new Vtl15CwhXyBarSettingsHarmonics(this);
        prepareBarGraph(editor.graph, editor.canvas);
        editor.delegate = new Vtl15CwdSpinBoxDelegate(this);
    }
    m_limitDelegate = new SpinBoxOddEvenHarmonicsDelegate(this);

    m_voltageIntervalGroup = new QButtonGroup(this);
    m_voltageIntervalGroup->setExclusive(true);
    m_voltageIntervalGroup->addButton(ui.radio_harmonicsTimeIntervalPartial);
    m_voltageIntervalGroup->addButton(ui.radio_harmonicsTimeIntervalWeek);
    ui.radio_harmonicsTimeIntervalPartial->setChecked(true);
    // idClicked reports clicks and not setChecked, so the initial choice above triggers nothing.
    // The same two buttons also switch the pages of the other norms, through a second slot
    // connected in connectWidgets.
    connect(m_voltageIntervalGroup, &QButtonGroup::idClicked, this,
            &Vtl15CwvStandardHarmonics::slotUpdateGostHarmonics);

    // The state until a norm is loaded: the optional groups are hidden and the current tab is
    // disabled. loadVisibility sets all of them anew for each norm.
    ui.groupLimitsOddHarmonicsWidget->hide();
    ui.groupLimitsSmallOddHarmonics->hide();
    ui.groupLimitsOddAndEvenHarmonics->hide();
    ui.tabWidget->setTabEnabled(kCurrentTab, false);
    for (QTableWidget* table : limitTables())
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    for (OrderEditor& editor : m_editors) {
        // Gives the graphs a first layout; loadOrders sets a graph up again for the last order of
        // the norm it shows.
        setupBarGraph(editor.graph, kGostLastOrder);
        initSingleRowTable(editor.table, editor.delegate, editor.columns);
    }
    // Columns first, then rows. The row count matters later too, as storeOddAndEvenTables takes it
    // from the table.
    initTable(ui.tableLimitsOddHarmonics, m_limitDelegate, kOddLimitColumns, kLimitRows);
    initTable(ui.tableLimitsOddHarmonicsIEEESmall, m_limitDelegate, kOddAndEvenLimitColumns,
              kSmallLimitRows);
    initTable(ui.tableLimitsEvenHarmonicsIEEESmall, m_limitDelegate, kOddAndEvenLimitColumns,
              kSmallLimitRows);
    initTable(ui.tableLimitsOddHarmonicsIEEE, m_limitDelegate, kOddAndEvenLimitColumns, kLimitRows);
    initTable(ui.tableLimitsEvenHarmonicsIEEE, m_limitDelegate, kOddAndEvenLimitColumns,
              kLimitRows);

    // The outermost ranges are open at one end, so their missing edit is null. The casts make
    // qMakePair deduce a spin box pointer there; a bare nullptr would give another pair type.
    m_intervalEdits[IntervalGroup_OddHarmonics]
        << qMakePair(0,
                     qMakePair(static_cast<Vtl15CwgDoubleSpinBox*>(nullptr),
                               ui.LimitOddHarmonicsThreshold_edit_0l))
        << qMakePair(1,
                     qMakePair(ui.LimitOddHarmonicsThreshold_edit_1l,
                               ui.LimitOddHarmonicsThreshold_edit_1u))
        << qMakePair(2,
                     qMakePair(ui.LimitOddHarmonicsThreshold_edit_2l,
                               ui.LimitOddHarmonicsThreshold_edit_2u))
        << qMakePair(3,
                     qMakePair(ui.LimitOddHarmonicsThreshold_edit_3l,
                               ui.LimitOddHarmonicsThreshold_edit_3u))
        << qMakePair(4,
                     qMakePair(ui.LimitOddHarmonicsThreshold_edit_4l,
                               static_cast<Vtl15CwgDoubleSpinBox*>(nullptr)));
    m_intervalEdits[IntervalGroup_OddAndEvenHarmonics]
        << qMakePair(0,
                     qMakePair(static_cast<Vtl15CwgDoubleSpinBox*>(nullptr),
                               ui.LimitOddAndEvenHarmonicsThreshold_edit_0l))
        << qMakePair(1,
                     qMakePair(ui.LimitOddAndEvenHarmonicsThreshold_edit_1l,
                               ui.LimitOddAndEvenHarmonicsThreshold_edit_1u))
        << qMakePair(2,
                     qMakePair(ui.LimitOddAndEvenHarmonicsThreshold_edit_2l,
                               ui.LimitOddAndEvenHarmonicsThreshold_edit_2u))
        << qMakePair(3,
                     qMakePair(ui.LimitOddAndEvenHarmonicsThreshold_edit_3l,
                               ui.LimitOddAndEvenHarmonicsThreshold_edit_3u))
        << qMakePair(4,
                     qMakePair(ui.LimitOddAndEvenHarmonicsThreshold_edit_4l,
                               static_cast<Vtl15CwgDoubleSpinBox*>(nullptr)));
    // Three ranges with two boundaries between them, where the groups above have five ranges and
    // four boundaries.
    m_intervalEdits[IntervalGroup_SmallOddHarmonics]
        << qMakePair(0,
                     qMakePair(static_cast<Vtl15CwgDoubleSpinBox*>(nullptr),
                               ui.LimitSmallOddHarmonicsThreshold_edit_0l))
        << qMakePair(1,
                     qMakePair(ui.LimitSmallOddHarmonicsThreshold_edit_1l,
                               ui.LimitSmallOddHarmonicsThreshold_edit_1u))
        << qMakePair(2,
                     qMakePair(ui.LimitSmallOddHarmonicsThreshold_edit_2l,
                               static_cast<Vtl15CwgDoubleSpinBox*>(nullptr)));

    // Comes after the editors, graphs and boundary maps are filled, because it loops over them to
    // make the connections.
    connectWidgets();
    setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_harmonics"));
    ui.groupTHD_I->hide();
    ui.label_currentHarmonics->setPalette(ui.label_6->palette());
}

Vtl15CwvStandardHarmonics::~Vtl15CwvStandardHarmonics()
{
    // The graphs go before the canvases they filter.
    for (const OrderEditor& editor : m_editors)
        editor.canvas->removeEventFilter(editor.graph);
}

void Vtl15CwvStandardHarmonics::connectWidgets()
{
    // Each value change ends here: the widgets below are connected to the page's signal, and this
    // slot does the storing.
    connect(this, &Vtl15Iwv50160::signalDataChanged, this, &Vtl15CwvStandardHarmonics::slotChanged);
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.THDTimeLimit, ui.THDTimeLimitWeek, ui.HighOrderTimeLimit, ui.HighOrderTimeLimitWeek,
          ui.HarmonicsFactorKUTimeLimit, ui.CurrentHarmonicsHighOrderTimeLimit,
          ui.LimitOddHarmonicsAboveThreshold_edit, ui.THD_I_TimeLimit, ui.THD_I_Tolerance})
        connect(box, &Vtl15CwgDoubleSpinBox::signalChanged, this,
                &Vtl15Iwv50160::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.THDTolerance, ui.THDToleranceWeek, ui.HarmonicsFactorKUTolerancePlus,
          ui.HarmonicsFactorKU100TolerancePlus})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15Iwv50160::signalDataChanged);
    // valueChanged also fires for values set by code, so loading the boundaries would look like an
    // edit; slotChanged blocks the page's signals around its reload for that reason.
    for (const IntervalEdits& edits : m_intervalEdits) {
        for (const auto& pair : edits) {
            for (Vtl15CwgDoubleSpinBox* box : {pair.first, pair.second}) {
                if (box == nullptr)
                    continue;
                connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                        &Vtl15Iwv50160::signalDataChanged);
                box->setProperty("style", QStringLiteral("narrow"));
            }
        }
    }
    for (const OrderEditor& editor : m_editors)
        connectTableAndGraph(editor.table, editor.graph);
    // These tables have no graph, so they are connected here directly instead of through
    // connectTableAndGraph.
    for (QTableWidget* table : limitTables()) {
        connect(table, &QTableWidget::cellChanged, this, &Vtl15Iwv50160::signalDataChanged);
        connect(table, &QTableWidget::itemSelectionChanged, this,
                &Vtl15CwvStandardHarmonics::slotTableSelect);
    }
    // clicked is not emitted by setChecked or by a change of visibility. loadVisibility therefore
    // calls the slots of these buttons itself.
    for (QRadioButton* button : {ui.radioButtonCurrentHarmonicsTimeIntervalPartial,
                                 ui.radioButtonCurrentHarmonicsTimeIntervalWeek})
        connect(button, &QRadioButton::clicked, this,
                &Vtl15CwvStandardHarmonics::slotCurrentHarmonicsTimeIntervalChanged);
    for (QRadioButton* button :
         {ui.radio_harmonicsTimeIntervalPartial, ui.radio_harmonicsTimeIntervalWeek})
        connect(button, &QRadioButton::clicked, this,
                &Vtl15CwvStandardHarmonics::slotVoltageHarmonicsTimeIntervalChanged);
    for (QRadioButton* button : {ui.radioButtonOddHarmonics, ui.radioButtonEvenHarmonics})
        connect(button, &QRadioButton::clicked, this,
                &Vtl15CwvStandardHarmonics::slotOddAndEvenHarmonicsTableVisibilityChanged);
    for (QRadioButton* button : {ui.radioButtonOddHarmonicsSmall, ui.radioButtonEvenHarmonicsSmall})
        connect(button, &QRadioButton::clicked, this,
                &Vtl15CwvStandardHarmonics::slotOddAndEvenHarmonicsTableVisibilityChangedSmall);
}

// Feeds setEditable. A box added to kValueRows is loaded and made editable without further code,
// but its signal and its place in store must still be added by hand.
QList<Vtl15CwgDoubleSpinBox*> Vtl15CwvStandardHarmonics::valueBoxes() const
{
    QList<Vtl15CwgDoubleSpinBox*> boxes;
    for (const ValueRow& row : kValueRows)
        boxes.append(ui.*row.box);
    for (const IntervalEdits& edits : m_intervalEdits) {
        for (const auto& pair : edits) {
            for (Vtl15CwgDoubleSpinBox* box : {pair.first, pair.second}) {
                if (box != nullptr)
                    boxes.append(box);
            }
        }
    }
    return boxes;
}

QList<QTableWidget*> Vtl15CwvStandardHarmonics::limitTables() const
{
    return {ui.tableLimitsOddHarmonics, ui.tableLimitsOddHarmonicsIEEE,
            ui.tableLimitsEvenHarmonicsIEEE, ui.tableLimitsOddHarmonicsIEEESmall,
            ui.tableLimitsEvenHarmonicsIEEESmall};
}

// Null has two quiet meanings, a group outside the array and the open end of an outer range, so
// callers test the result. A type missing from the map is logged as well.
Vtl15CwgDoubleSpinBox* Vtl15CwvStandardHarmonics::oddIntervalEdit(IntervalGroup group, int type,
                                                                  bool upper) const
{
    if (group < 0 || group >= IntervalGroup_Count)
        return nullptr;
    const IntervalEdits& edits = m_intervalEdits[std::size_t(group)];
    const auto it = edits.constFind(type);
    if (it == edits.constEnd()) {
        qWarning() << "Invalid odd harmonics interval type:" << type;
        return nullptr;
    }
    return upper ? it.value().second : it.value().first;
}

void Vtl15CwvStandardHarmonics::retranslate()
{
    ui.retranslateUi(this);
}

void Vtl15CwvStandardHarmonics::setEditable(bool editable)
{
    // Kept because loadOrders sets a graph up again later and has to restore the read-only state
    // then.
    m_editable = editable;
    for (Vtl15CwgDoubleSpinBox* box : valueBoxes())
        box->setEditable(editable);
    for (QRadioButton* button :
         {ui.radio_harmonicsTimeIntervalPartial, ui.radio_harmonicsTimeIntervalWeek,
          ui.radioButtonCurrentHarmonicsTimeIntervalPartial,
          ui.radioButtonCurrentHarmonicsTimeIntervalWeek})
        button->setEnabled(editable);
    // These buttons stay enabled on a read-only page: they choose between the odd and the even
    // table, and both should remain viewable.
    for (QRadioButton* button : {ui.radioButtonOddHarmonics, ui.radioButtonEvenHarmonics,
                                 ui.radioButtonOddHarmonicsSmall, ui.radioButtonEvenHarmonicsSmall})
        button->setEnabled(true);
    const QAbstractItemView::EditTriggers triggers =
        editable ? QAbstractItemView::DoubleClicked : QAbstractItemView::NoEditTriggers;
    for (const OrderEditor& editor : m_editors) {
        editor.table->setEditTriggers(triggers);
        editor.graph->setEditable(editable);
        editor.canvas->setEnabled(editable);
    }
    for (QTableWidget* table : limitTables())
        table->setEditTriggers(triggers);
}

void Vtl15CwvStandardHarmonics::load(const Norm& norm)
{
    for (const OrderEditor& editor : m_editors) {
        // Here and below, current means electric current as opposed to voltage, not the norm in
        // use.
        const bool current = editor.table == ui.table_currentHarmonicsPartial
            || editor.table == ui.table_currentHarmonicsWeek;
        editor.graph->setScaleTitle(current ? tr("I[%]") : tr("U[%]"), kValueAxis);
        editor.graph->setLimitLabel(tr("THD"));
    }
    // Has to come first: it hides the current THD group, which a later step shows again for the
    // norms that use it. Called afterwards, it would hide the group for good.
    loadVisibility(norm);
    loadValues(norm);
    loadShownIntervals(norm);

    // GOST norms use editors and pages of their own, so the delegates, orders and tables of the
    // other norms are left untouched.
    if (norm.isGost()) {
        loadGost(norm);
        return;
    }

    const bool ext = norm.hasExtendedHarmonicThresholds();
    const bool odd = norm.hasOddHarmonicLimits();
    const bool micro = norm.isMicroinstallations();
    const bool ieee = norm.isIeee519();
    const int lastOrder = norm.tolerances().maxHarmonicOrder();
    // Set before the tables are filled, so that a cell opened for editing offers the bounds of
    // this norm and not of the one before.
    for (const Editor editor : {Editor_VoltagePartial, Editor_VoltageWeek})
        delegate(editor)->setRange(norm.tolerances().harmonicRange());
    for (const Editor editor : {Editor_CurrentPartial, Editor_CurrentWeek})
        delegate(editor)->setRange(norm.tolerances().currentHarmonicRange());
    m_limitDelegate->setRange(norm.tolerances().oddEvenLimitRange());

    loadOrders(Editor_VoltagePartial, norm, lastOrder, NormParameters::HarmonicsPartial,
               thdTolerance(norm, NormParameters::VoltageTHDPartial));
    // Limits per current order belong to norms with extended thresholds but without odd-order
    // tables, and store uses the same test. They run to the page's fixed last order, not to the
    // norm's highest voltage order.
    if (ext && !odd) {
        ui.groupTHD_I->show();
        loadOrders(Editor_CurrentPartial, norm, kCurrentLastOrder,
                   NormParameters::CurrentHarmonicsPartial,
                   thdTolerance(norm, NormParameters::CurrentTHDPartial));
    }
    // The weekly voltage table is filled for the norms whose interval buttons can bring it up; the
    // others stay on the partial page.
    if (micro || ieee)
        loadOrders(Editor_VoltageWeek, norm, lastOrder, NormParameters::HarmonicsWeek,
                   thdTolerance(norm, NormParameters::VoltageTHDWeek));
    // Comes after the THD group was shown, because it hides the group again for norms that use a
    // short-circuit-ratio table.
    loadLimitTables(norm);

    for (QWidget* widget : {static_cast<QWidget*>(ui.stackedOddAndEvenHarmonics),
                            static_cast<QWidget*>(ui.tableLimitsOddHarmonics),
                            static_cast<QWidget*>(ui.tableLimitsOddHarmonicsIEEE),
                            static_cast<QWidget*>(ui.tableLimitsEvenHarmonicsIEEE)})
        widget->setMinimumHeight(kLimitTableMinimumHeightPx);
    for (QTableWidget* table :
         {ui.tableLimitsOddHarmonicsIEEESmall, ui.tableLimitsEvenHarmonicsIEEESmall})
        table->setMinimumHeight(kSmallLimitTableMinimumHeightPx);
    for (const Editor editor :
         {Editor_VoltagePartial, Editor_VoltageWeek, Editor_CurrentPartial, Editor_CurrentWeek})
        canvas(editor)->update();
}

// Derives each widget's visibility from the norm alone, not from what was shown before, so norms
// can be loaded in any order. The large odd and even tables need ieee without hv and the small
// ones need hv, so the two sets never show together.
void Vtl15CwvStandardHarmonics::loadVisibility(const Norm& norm)
{
    const bool gost = norm.isGost();
    const bool ext = norm.hasExtendedHarmonicThresholds();
    const bool odd = norm.hasOddHarmonicLimits();
    const bool micro = norm.isMicroinstallations();
    const bool ieee = norm.isIeee519();
    const bool hv = norm.isIeee519Above161kV();

    ui.groupHarmonicsFactorGost->setVisible(gost);
    ui.stacked_Gost->setVisible(gost);
    ui.groupTHD_U->setVisible(!gost);
    ui.stackedHarmonics->setVisible(!gost);
    ui.stackedOddAndEvenHarmonics->setVisible(ieee && !hv);
    ui.radio_harmonicsTimeIntervalPartial->setVisible(gost || micro || ieee);
    ui.radio_harmonicsTimeIntervalWeek->setVisible(gost || micro || ieee);
    ui.label_T1_11->setVisible(gost);
    ui.label_T2_22->setVisible(gost);
    ui.label_50160HarmonicTimePartial->setVisible(!gost && !ieee);
    ui.label_50160HarmonicTimeWeek->setVisible(micro);
    ui.label_IEEE519HarmonicTimePartial->setVisible(ieee);
    ui.label_IEEE519HarmonicTimeWeek->setVisible(ieee);
    ui.HighOrderTimeLimitWeek->setVisible(ieee);
    // The current tab holds the micro-installations' current intervals and odd-order limits too.
    ui.tabWidget->setTabEnabled(kCurrentTab, ext || ieee || micro || odd);
    ui.groupCurrentHarmonicsAmplitudesLimits->setVisible(!odd && !ieee);
    ui.groupLimitsOddHarmonicsWidget->setVisible(odd);
    ui.radioButtonCurrentHarmonicsTimeIntervalPartial->setVisible(micro);
    ui.radioButtonCurrentHarmonicsTimeIntervalWeek->setVisible(micro);
    ui.label_CurrentHarmonicTimeWeek->setVisible(micro);
    ui.label_5->setVisible(!ieee);
    ui.LimitOddHarmonicsAboveThreshold_edit->setVisible(!ieee);
    ui.groupLimitsSmallOddHarmonics->setVisible(hv);
    ui.groupLimitsOddAndEvenHarmonics->setVisible(ieee && !hv);
    ui.THDToleranceWeek->setVisible(micro || ieee);
    ui.label_285->setVisible(micro || ieee);
    ui.THDTimeLimitWeek->setVisible(ieee);
    ui.label_25_IEEE519->setVisible(ieee);
    ui.label_Thd_Week_IEEE519->setVisible(ieee);
    ui.label_25->setVisible(!ieee);
    ui.label_Thd_Week->setVisible(micro);
    // The THD of current is shown again only by the norms that hold per-order current limits.
    ui.groupTHD_I->hide();

    // The interval buttons are hidden for these norms. Without this reset, a weekly page chosen
    // under an earlier norm would stay in front with no button to leave it.
    if (!gost && !micro && !ieee) {
        ui.radio_harmonicsTimeIntervalPartial->setChecked(true);
        ui.radioButtonCurrentHarmonicsTimeIntervalPartial->setChecked(true);
    }
    // Brings the stacked pages and the enabled time limits in line with the buttons, since
    // setChecked does not run the slots connected to clicked.
    slotUpdateGostHarmonics();
    slotVoltageHarmonicsTimeIntervalChanged();
    slotCurrentHarmonicsTimeIntervalChanged();
    slotOddAndEvenHarmonicsTableVisibilityChanged();
    slotOddAndEvenHarmonicsTableVisibilityChangedSmall();
}

// Fills the boxes of GOST and of the other norms alike, hidden or not. Some limits have two boxes:
// the partial voltage THD tolerance goes to THDTolerance and to HarmonicsFactorKUTolerancePlus,
// and store reads the one that belongs to the kind of norm.
void Vtl15CwvStandardHarmonics::loadValues(const Norm& norm)
{
    for (const ValueRow& row : kValueRows) {
        // The dot in row.box binds first, so this reads as ui.*(row.box): the member named by the
        // row, taken from this page's form.
        Vtl15CwgDoubleSpinBox* box = ui.*row.box;
        if (row.part == Part::TimeInterval)
            loadBox(box, norm.timeInterval().range(row.type),
                    norm.timeInterval().timeInterval(row.type), kLimitDecimals);
        else
            loadBox(box, norm.tolerances().range(row.type, kPlus), thdTolerance(norm, row.type),
                    kLimitDecimals);
    }
}

// Shared by load and slotChanged. Groups the norm does not use are skipped, and their old contents
// do no harm because store leaves them out by the same tests.
void Vtl15CwvStandardHarmonics::loadShownIntervals(const Norm& norm)
{
    const bool ieee = norm.isIeee519();
    const bool hv = norm.isIeee519Above161kV();
    if (ieee && !hv)
        loadIntervals(IntervalGroup_OddAndEvenHarmonics, norm);
    if (norm.hasOddHarmonicLimits())
        loadIntervals(IntervalGroup_OddHarmonics, norm);
    if (hv)
        loadIntervals(IntervalGroup_SmallOddHarmonics, norm);
}

// Walks the ranges from lowest to highest. With boundaries 20 and 50, the first range shows 20 as
// its upper bound, the second shows 20 and 50, and the third shows 50 as its lower bound.
void Vtl15CwvStandardHarmonics::loadIntervals(IntervalGroup group, const Norm& norm)
{
    const QList<int> types = group == IntervalGroup_SmallOddHarmonics
        ? NormTolerances::smallOddIntervalTypes()
        : NormTolerances::oddIntervalTypes();
    // Each limit shows twice: as the upper bound of its range and as the lower bound of the next
    // one, which inherits the narrowed range of the one before.
    DiscreteRange carriedRange;
    double carriedValue = 0;
    for (const int type : types) {
        const double limit = norm.tolerances().oddIntervalLimit(type);
        const DiscreteRange range = norm.tolerances().oddIntervalRange(type);
        const double step = range.step();
        // A step of 0.1 has floor 0 and gives two decimals; a step of 1 equals its floor and gives
        // none.
        const int decimals = step != std::floor(step) ? 2 : 0;
        if (Vtl15CwgDoubleSpinBox* lower = oddIntervalEdit(group, type, false))
            loadBox(lower, carriedRange, carriedValue, decimals);
        // One step is taken off both ends, so a boundary cannot be set to an end of its own range:
        // 20 to 100 in steps of 1 becomes 21 to 99.
        const DiscreteRange narrowed(range.minimum() + step, range.maximum() - step, step);
        if (Vtl15CwgDoubleSpinBox* upper = oddIntervalEdit(group, type, true))
            loadBox(upper, narrowed, limit, decimals);
        // Carried over even when this range has no upper edit, so the next lower edit gets the
        // range and limit of its direct predecessor.
        carriedRange = narrowed;
        carriedValue = limit;
    }
}

// Both intervals are loaded at once, so switching between the two pages later only changes the
// page in front and reads nothing from the norm.
void Vtl15CwvStandardHarmonics::loadGost(const Norm& norm)
{
    for (const Editor editor : {Editor_GostPartial, Editor_GostWeek})
        delegate(editor)->setRange(norm.tolerances().harmonicRange());
    loadOrders(Editor_GostPartial, norm, kGostLastOrder, NormParameters::HarmonicsPartial,
               thdTolerance(norm, NormParameters::VoltageTHDPartial));
    loadOrders(Editor_GostWeek, norm, kGostLastOrder, NormParameters::HarmonicsWeek,
               thdTolerance(norm, NormParameters::VoltageTHDWeek));
    canvas(Editor_GostPartial)->update();
    canvas(Editor_GostWeek)->update();
}

// Fills one table and its graph from the same limits. The table argument selects the norm's set of
// limits and also tells voltage from current, which have separate getters; thd becomes the graph's
// limit line.
void Vtl15CwvStandardHarmonics::loadOrders(Editor editor, const Norm& norm, int lastOrder,
                                           int table, double thd)
{
    const OrderEditor& target = m_editors[std::size_t(editor)];
    const bool current = table == NormParameters::CurrentHarmonicsPartial
        || table == NormParameters::CurrentHarmonicsWeek;
    // The orders the norm really holds. Asking this list first keeps the tolerance getters from
    // being called for an order without a limit.
    const QList<int> held = current ? norm.tolerances().data().currentHarmonicOrders(table)
                                    : norm.tolerances().data().harmonicOrders(table);
    QVector<float> values;
    for (int column = 0; column < target.columns; ++column) {
        const int order = column + kFirstOrder;
        // Columns past the last order are hidden and not removed, so that they can return for a
        // norm with more orders. As they are all at the end, bar n still belongs to column n.
        target.table->setColumnHidden(column, order > lastOrder);
        if (order > lastOrder)
            continue;
        // An order the norm does not hold shows an empty cell and no bar.
        double limit = std::numeric_limits<double>::quiet_NaN();
        if (held.contains(order))
            limit = current ? norm.tolerances().currentHarmonicTolerance(order, table)
                            : norm.tolerances().harmonicTolerance(order, table);
        setCellText(target.table, 0, column, limitText(limit));
        // The bar list needs an entry for each shown column, even without a limit; leaving one out
        // would shift the later bars one order to the left.
        values.append(std::isfinite(limit) ? float(limit) : 0.0f);
    }
    // Done after the values are collected but before they are handed over, so the graph has this
    // norm's number of orders when the series arrive.
    setupBarGraph(target.graph, lastOrder);
    // Setting the graph up switches its editing on; a read-only page keeps it off.
    target.graph->setEditable(m_editable);
    target.graph->setSeriesValues(values, Vtl15CwhXyBarSettingsHarmonics::kBars);
    target.graph->setSeriesValues(QVector<float>{std::isfinite(thd) ? float(thd) : 0.0f},
                                  Vtl15CwhXyBarSettingsHarmonics::kLimit);
}

// Chooses the tables by the tests loadVisibility uses for their groups, so the tables being filled
// are the ones on show. Cells without a limit in the norm are emptied.
void Vtl15CwvStandardHarmonics::loadLimitTables(const Norm& norm)
{
    const Norms::NormTolerancesData& data = norm.tolerances().data();
    const bool ieee = norm.isIeee519();
    const bool hv = norm.isIeee519Above161kV();
    if (ieee && !hv) {
        fillLimitTable(ui.tableLimitsOddHarmonicsIEEE, kLimitRows, kOddAndEvenLimitColumns,
                       data.oddHarmonicIndexes(), &Norms::NormTolerancesData::oddHarmonicLimit,
                       data);
        fillLimitTable(ui.tableLimitsEvenHarmonicsIEEE, kLimitRows, kOddAndEvenLimitColumns,
                       data.evenHarmonicIndexes(), &Norms::NormTolerancesData::evenHarmonicLimit,
                       data);
        // load may have shown this group a moment ago for a norm with extended thresholds; here
        // the short-circuit-ratio tables take its place.
        ui.groupTHD_I->hide();
    }
    if (norm.hasOddHarmonicLimits()) {
        // This table has six columns where the IEEE 519 ones have seven. The index rule is the
        // same, so its indexes end in 1 to 6.
        fillLimitTable(ui.tableLimitsOddHarmonics, kLimitRows, kOddLimitColumns,
                       data.oddHarmonicIndexes(), &Norms::NormTolerancesData::oddHarmonicLimit,
                       data);
        ui.groupTHD_I->hide();
    }
    if (hv) {
        fillLimitTable(ui.tableLimitsOddHarmonicsIEEESmall, kSmallLimitRows,
                       kOddAndEvenLimitColumns, data.oddHarmonicIndexes(),
                       &Norms::NormTolerancesData::oddHarmonicLimit, data);
        fillLimitTable(ui.tableLimitsEvenHarmonicsIEEESmall, kSmallLimitRows,
                       kOddAndEvenLimitColumns, data.evenHarmonicIndexes(),
                       &Norms::NormTolerancesData::evenHarmonicLimit, data);
        ui.groupTHD_I->hide();
    }
}

// Writes the page into NormTracker's current norm, which is fetched here and not remembered from
// load. Each branch takes the boxes that belong to the kind of norm, because the hidden ones may
// hold the values of another.
void Vtl15CwvStandardHarmonics::store()
{
    Norm& norm = NormTracker::instance()->currentNormProperties();
    if (norm.isGost()) {
        // Taken from GOST's own boxes. The THD boxes of the other norms hold the same limits as
        // last loaded, and writing them as well would undo an edit made here.
        storeTimeInterval(norm, ui.HarmonicsFactorKUTimeLimit, NormParameters::VoltageTHDPartial);
        storeTolerance(norm, ui.HarmonicsFactorKUTolerancePlus, NormParameters::VoltageTHDPartial);
        storeTolerance(norm, ui.HarmonicsFactorKU100TolerancePlus, NormParameters::VoltageTHDWeek);
        storeTimeInterval(norm, ui.HighOrderTimeLimit, NormParameters::HarmonicsPartial);
        storeOrders(Editor_GostPartial, norm, kGostLastOrder, NormParameters::HarmonicsPartial);
        storeOrders(Editor_GostWeek, norm, kGostLastOrder, NormParameters::HarmonicsWeek);
        // Leaving here keeps the boxes and tables of the other norms out of a GOST norm.
        return;
    }

    const bool ext = norm.hasExtendedHarmonicThresholds();
    const bool odd = norm.hasOddHarmonicLimits();
    const bool micro = norm.isMicroinstallations();
    const bool ieee = norm.isIeee519();
    const bool hv = norm.isIeee519Above161kV();
    const int lastOrder = norm.tolerances().maxHarmonicOrder();
    if (ext && !odd) {
        storeTolerance(norm, ui.THD_I_Tolerance, NormParameters::CurrentTHDPartial);
        storeTimeInterval(norm, ui.THD_I_TimeLimit, NormParameters::CurrentTHDPartial);
    }
    storeTimeInterval(norm, ui.THDTimeLimit, NormParameters::VoltageTHDPartial);
    storeTolerance(norm, ui.THDTolerance, NormParameters::VoltageTHDPartial);
    storeTolerance(norm, ui.THDToleranceWeek, NormParameters::VoltageTHDWeek);
    storeTimeInterval(norm, ui.HighOrderTimeLimit, NormParameters::HarmonicsPartial);
    // The weekly time limits have visible boxes under IEEE 519 alone, so they are written for that
    // norm alone.
    if (ieee) {
        storeTimeInterval(norm, ui.THDTimeLimitWeek, NormParameters::VoltageTHDWeek);
        storeTimeInterval(norm, ui.HighOrderTimeLimitWeek, NormParameters::HarmonicsWeek);
    }
    storeOrders(Editor_VoltagePartial, norm, lastOrder, NormParameters::HarmonicsPartial);
    if (micro || ieee)
        storeOrders(Editor_VoltageWeek, norm, lastOrder, NormParameters::HarmonicsWeek);
    if (ext || ieee)
        storeTimeInterval(norm, ui.CurrentHarmonicsHighOrderTimeLimit,
                          NormParameters::CurrentHarmonicsPartial);
    // The same condition as in load: if it were wider, the table of an earlier norm would be
    // written into one that never filled it.
    if (ext && !odd)
        storeOrders(Editor_CurrentPartial, norm, kCurrentLastOrder,
                    NormParameters::CurrentHarmonicsPartial);

    if (ieee && !hv) {
        storeTimeInterval(norm, ui.LimitOddHarmonicsAboveThreshold_edit,
                          NormParameters::OddHarmonics);
        storeIntervals(IntervalGroup_OddAndEvenHarmonics, norm);
        // The state of the button and not the stacked page says which table is in front; it
        // decides whose first column counts for both.
        storeOddAndEvenTables(norm, ui.tableLimitsOddHarmonicsIEEE, ui.tableLimitsEvenHarmonicsIEEE,
                              ui.radioButtonEvenHarmonics->isChecked());
    }
    if (odd) {
        storeTimeInterval(norm, ui.LimitOddHarmonicsAboveThreshold_edit,
                          NormParameters::OddHarmonics);
        storeIntervals(IntervalGroup_OddHarmonics, norm);
        for (int row = 0; row < kLimitRows; ++row) {
            for (int column = 0; column < kOddLimitColumns; ++column) {
                double value = 0;
                // An empty or unreadable cell is skipped, so the norm does not gain a limit of 0
                // where it holds none.
                if (cellValue(ui.tableLimitsOddHarmonics, row, column, value))
                    norm.tolerances().setOddHarmonicLimit(limitIndex(row, column), value);
            }
        }
    }
    if (hv) {
        storeTimeInterval(norm, ui.LimitOddHarmonicsAboveThreshold_edit,
                          NormParameters::OddHarmonics);
        storeIntervals(IntervalGroup_SmallOddHarmonics, norm);
        storeOddAndEvenTables(norm, ui.tableLimitsOddHarmonicsIEEESmall,
                              ui.tableLimitsEvenHarmonicsIEEESmall,
                              ui.radioButtonEvenHarmonicsSmall->isChecked());
    }
}

// The counterpart of loadOrders, with the same shift between column and order. The loop ends at
// the norm's last order or at the table's last column, whichever comes first, so hidden columns
// are not read.
void Vtl15CwvStandardHarmonics::storeOrders(Editor editor, Norm& norm, int lastOrder,
                                            int table) const
{
    const OrderEditor& source = m_editors[std::size_t(editor)];
    const bool current = table == NormParameters::CurrentHarmonicsPartial
        || table == NormParameters::CurrentHarmonicsWeek;
    for (int order = kFirstOrder; order <= lastOrder && order - kFirstOrder < source.columns;
         ++order) {
        // An empty or unreadable cell (an order the norm never held) keeps the stored limit
        // rather than writing 0 over it.
        double value = 0;
        if (!cellValue(source.table, 0, order - kFirstOrder, value))
            continue;
        if (current)
            norm.tolerances().setCurrentHarmonicTolerance(order, value, table);
        else
            norm.tolerances().setHarmonicTolerance(order, value, table);
    }
}

// Compares both edits of a boundary with the stored limit to find the one the user changed. Stored
// 20 with upper 25 and lower 20 writes 25; upper 20 with lower 22 writes 22.
void Vtl15CwvStandardHarmonics::storeIntervals(IntervalGroup group, Norm& norm) const
{
    const QList<int> types = group == IntervalGroup_SmallOddHarmonics
        ? NormTolerances::smallOddIntervalTypes()
        : NormTolerances::oddIntervalTypes();
    // A boundary shows as the upper edit of its range and the lower edit of the next; either
    // changes it, the upper one first. The last type has no upper edit and is never written.
    for (int index = 0; index + 1 < types.size(); ++index) {
        // The boundary is kept under the type of the range below it, so the lower edit of the next
        // range also writes to this type.
        const int type = types.at(index);
        const double stored = norm.tolerances().oddIntervalLimit(type);
        // A norm without this boundary has nothing to change.
        if (!std::isfinite(stored))
            continue;
        const Vtl15CwgDoubleSpinBox* upper = oddIntervalEdit(group, type, true);
        const Vtl15CwgDoubleSpinBox* lower = oddIntervalEdit(group, types.at(index + 1), false);
        if (upper != nullptr && upper->value() != stored)
            norm.tolerances().setOddIntervalLimit(type, upper->value());
        else if (lower != nullptr && lower->value() != stored)
            norm.tolerances().setOddIntervalLimit(type, lower->value());
    }
}

// Works in two passes. The first writes each readable cell of both tables; the second settles
// column 0, where they must agree. The order matters: run last, the first pass would put the
// hidden table's old value back.
void Vtl15CwvStandardHarmonics::storeOddAndEvenTables(Norm& norm, QTableWidget* odd,
                                                      QTableWidget* even, bool evenShown) const
{
    // One count serves both, because the two tables of a pair are set up with the same number of
    // rows.
    const int rows = odd->rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kOddAndEvenLimitColumns; ++column) {
            double value = 0;
            if (cellValue(odd, row, column, value))
                norm.tolerances().setOddHarmonicLimit(limitIndex(row, column), value);
            if (cellValue(even, row, column, value))
                norm.tolerances().setEvenHarmonicLimit(limitIndex(row, column), value);
        }
    }
    // Column 0 is shared by both tables: the shown one gives it to both, and the hidden one is
    // brought in step so that a later edit there does not write the old values back.
    QTableWidget* shown = evenShown ? even : odd;
    // Its signals are blocked below because a changed cell would reach slotChanged and start a
    // second store inside this one. The view still repaints, as the table's model is a separate
    // object and is not blocked.
    QTableWidget* hidden = evenShown ? odd : even;
    const QSignalBlocker blocker(hidden);
    for (int row = 0; row < rows; ++row) {
        double value = 0;
        if (!cellValue(shown, row, 0, value))
            continue;
        // If the odd table is shown with 4.00 in row 1 and the even one still has 3.00, the first
        // pass left 4 and 3 at index 11; now both hold 4 and the even cell reads 4.00.
        norm.tolerances().setOddHarmonicLimit(limitIndex(row, 0), value);
        norm.tolerances().setEvenHarmonicLimit(limitIndex(row, 0), value);
        // The item exists, because cellValue has just read it. Copying the text and not the number
        // keeps both cells identical.
        setCellText(hidden, row, 0, shown->item(row, 0)->text());
    }
}

void Vtl15CwvStandardHarmonics::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160HarmonicsInterharmonics::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardHarmonics::slotChanged()
{
    store();
    // The range of each boundary lies between its neighbours: a moved boundary narrows the
    // others at once, and a value the norm refused is shown as the norm keeps it. Both edits of
    // a boundary show the stored value again.
    const QSignalBlocker blocker(this);
    // The boxes still report their new values, but the blocked page does not pass them on as
    // signalDataChanged, so this reload does not call the slot again.
    loadShownIntervals(NormTracker::instance()->currentNormProperties());
}

// Lets one slot serve all six editors: the sender may be an editor's table or its graph. Anything
// else, such as a short-circuit-ratio table or the null sender of a direct call, gives
// Editor_Count.
Vtl15CwvStandardHarmonics::Editor Vtl15CwvStandardHarmonics::editorOf(const QObject* object) const
{
    for (std::size_t index = 0; index < m_editors.size(); ++index) {
        if (object != nullptr
            && (m_editors[index].table == object || m_editors[index].graph == object))
            return Editor(index);
    }
    return Editor_Count;
}

void Vtl15CwvStandardHarmonics::selectInEditor(Editor editor, int column)
{
    // Editor_Count is the answer for an unknown sender and not a valid index; used as one, it
    // would read past the array.
    if (editor == Editor_Count)
        return;
    const OrderEditor& target = m_editors[std::size_t(editor)];
    selectColumn(target.table, target.graph, target.canvas, column);
}

void Vtl15CwvStandardHarmonics::slotTableSelect()
{
    // A short-circuit-ratio table has no graph to follow it.
    const Editor editor = editorOf(sender());
    if (editor == Editor_Count)
        return;
    selectInEditor(editor, table(editor)->currentColumn());
}

void Vtl15CwvStandardHarmonics::slotGraphSelect(int column)
{
    selectInEditor(editorOf(sender()), column);
}

void Vtl15CwvStandardHarmonics::slotGraphChanged(int column, float value)
{
    const Editor editor = editorOf(sender());
    if (editor == Editor_Count)
        return;
    // The value goes into the table cell, since storeOrders reads limits from the table and never
    // from the graph.
    writeGraphValue(table(editor), column, value);
}

// Switches the GOST pages by the buttons that slotVoltageHarmonicsTimeIntervalChanged reads as
// well. Both run on a click, and loadVisibility decides which of the two stacks can be seen.
void Vtl15CwvStandardHarmonics::slotUpdateGostHarmonics()
{
    ui.stacked_Gost->setCurrentWidget(
        ui.radio_harmonicsTimeIntervalWeek->isChecked() ? ui.page_GostWeek : ui.page_GostPartial);
}

void Vtl15CwvStandardHarmonics::slotVoltageHarmonicsTimeIntervalChanged()
{
    const bool week = ui.radio_harmonicsTimeIntervalWeek->isChecked();
    ui.stackedHarmonics->setCurrentWidget(week ? ui.page_harmonicsWeek : ui.page_harmonicsPartial);
    // The two time limits take turns: the one of the interval on show can be used and the other is
    // greyed out. setEditable does not touch this state.
    ui.HighOrderTimeLimit->setEnabled(!week);
    ui.HighOrderTimeLimitWeek->setEnabled(week);
}

void Vtl15CwvStandardHarmonics::slotCurrentHarmonicsTimeIntervalChanged()
{
    const bool week = ui.radioButtonCurrentHarmonicsTimeIntervalWeek->isChecked();
    ui.stackedCurrentHarmonics->setCurrentWidget(week ? ui.page_currentHarmonicsWeek
                                                      : ui.page_currentHarmonicsPartial);
    // There is one time limit for the current harmonics and it is stored for the partial interval,
    // so it is disabled while the weekly page is in front.
    ui.CurrentHarmonicsHighOrderTimeLimit->setEnabled(!week);
}

void Vtl15CwvStandardHarmonics::slotOddAndEvenHarmonicsTableVisibilityChanged()
{
    ui.stackedOddAndEvenHarmonics->setCurrentWidget(
        ui.radioButtonEvenHarmonics->isChecked() ? ui.pageEvenHarmonics : ui.pageOddHarmonics);
}

void Vtl15CwvStandardHarmonics::slotOddAndEvenHarmonicsTableVisibilityChangedSmall()
{
    // The small tables have their own stack and buttons, so the choice made here and the one for
    // the large tables do not affect each other.
    ui.stackedOddAndEvenHarmonicsSmall->setCurrentWidget(
        ui.radioButtonEvenHarmonicsSmall->isChecked() ? ui.pageEvenHarmonicsSmall
                                                      : ui.pageOddHarmonicsSmall);
}

} // namespace Vtl15
