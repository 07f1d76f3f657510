/*
 * Builds two tables of cell widgets, fills them from the live-mode working copy and writes a
 * changed cell straight back into it. The constructor places and connects the cells, a show event
 * fills them through refresh, and the slots turn the sender's position into a setting. The row
 * number doubles as the kind of value (0 voltage, 1 current), so the table layout and the keys of
 * the model must stay in step. Through wireUser the subclass decides which view's settings are
 * meant.
 */
#include "Vtl15CdfWireCurves.h"

#include "EditedConfigurationSource.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplCurvesUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

constexpr int kRowHeightPx = 30;
constexpr int kColumnWidthPx = 40;
// Also the number of per-wire rows in the colour table, where the two spanned rows follow them.
constexpr int kVisibilityRows = 2;
constexpr int kColorRows = Vtl15CdfWireCurves::kColorRowCount;
constexpr int kBackgroundRow = 2;
constexpr int kGridRow = 3;

const Wire kColumnWires[Vtl15CdfWireCurves::kWireCount] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

// Asks the source at each call, so that no pointer is held across a change of the edited
// configuration. Null when no source is installed or it has no live mode being edited.
Vtl15Cpl* workingCopy()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedLiveMode() : nullptr;
}

} // namespace

Vtl15CdfWireCurves::Vtl15CdfWireCurves(const Texts& texts, QWidget* parent)
    : Vtl15CwgTableWidget(parent)
    , m_texts(texts)
{
    // The page's name is its own; the form's frame is that of both curve pages, its texts come
    // from the page (retranslate).
    setObjectName(QString::fromLatin1(m_texts.context));
    m_ui.setupUi(this);
    // During construction this runs this class's version, even if a subclass overrides it.
    // wireUser is still pure here and must not be reached, so the first fill waits for showEvent.
    retranslate();
    for (QTableWidget* table : {m_ui.tableVisibility, m_ui.tableColor}) {
        setupRows(table, kRowHeightPx);
        setupColumns(table, kColumnWidthPx);
    }
    for (int column = 0; column < kWireCount; ++column) {
        for (int row = 0; row < kVisibilityRows; ++row) {
            auto* button = new Vtl15CwgColorSelector;
            m_ui.tableColor->setCellWidget(row, column, button);
            connect(button, &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfWireCurves::slotColorChanged);
        }
    }
    // The one button of a spanned row sits in column 0, where refresh looks it up.
    for (int row = kBackgroundRow; row <= kGridRow; ++row) {
        m_ui.tableColor->setSpan(row, 0, 1, kWireCount);
        auto* button = new Vtl15CwgColorSelector;
        m_ui.tableColor->setCellWidget(row, 0, button);
        connect(button, &Vtl15CwgColorSelector::signalColorChanged, this,
                &Vtl15CdfWireCurves::slotColorChanged);
    }
    for (int column = 0; column < kWireCount; ++column) {
        for (int row = 0; row < kVisibilityRows; ++row) {
            auto* selector = new Vtl15CwgBoolean;
            m_ui.tableVisibility->setCellWidget(row, column, selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfWireCurves::slotVisibilityChanged);
        }
    }
    m_ui.tableVisibility->installEventFilter(this);
    m_ui.tableColor->installEventFilter(this);
}

void Vtl15CdfWireCurves::retranslate()
{
    const char* context = m_texts.context;
    setWindowTitle(QCoreApplication::translate(context, m_texts.title));
    m_ui.groupBox_3->setTitle(QCoreApplication::translate(context, m_texts.visibility));
    m_ui.groupBox_1->setTitle(QCoreApplication::translate(context, m_texts.colors));
    for (QTableWidget* table : {m_ui.tableVisibility, m_ui.tableColor}) {
        for (int column = 0; column < kWireCount; ++column)
            table->horizontalHeaderItem(column)->setText(
                QCoreApplication::translate(context, m_texts.columns[column]));
        // Both tables index the same row texts from 0, so voltage and current must come first and
        // neither table may have more rows than there are texts. The form must define the header
        // items, since they are used without a null test.
        for (int row = 0; row < table->rowCount(); ++row)
            table->verticalHeaderItem(row)->setText(
                QCoreApplication::translate(context, m_texts.rows[row]));
    }
}

Wire Vtl15CdfWireCurves::columnWire(int column)
{
    return column >= 0 && column < kWireCount ? kColumnWires[column] : Wire_None;
}

void Vtl15CdfWireCurves::refresh()
{
    Vtl15Cpl* model = workingCopy();
    if (!model)
        return;
    // The signals stay connected: a switch set to a new state stores that same state again.
    for (int column = 0; column < kWireCount; ++column) {
        const Wire wire = columnWire(column);
        Vtl15CplCurvesUser& user = wireUser(*model, wire);
        // Visibility is keyed by the kind alone, colour by the channel index made from kind and
        // wire. The slots store under the same keys.
        for (int kind = 0; kind < kVisibilityRows; ++kind) {
            static_cast<Vtl15CwgBoolean*>(m_ui.tableVisibility->cellWidget(kind, column))
                ->setChecked(user.isVisible(kind));
            static_cast<Vtl15CwgColorSelector*>(m_ui.tableColor->cellWidget(kind, column))
                ->setColor(user.color(liveChannelIndex(kind, wire)));
        }
    }
    Vtl15CplCurvesUser& first = wireUser(*model, Wire_L1);
    static_cast<Vtl15CwgColorSelector*>(m_ui.tableColor->cellWidget(kBackgroundRow, 0))
        ->setColor(first.background());
    static_cast<Vtl15CwgColorSelector*>(m_ui.tableColor->cellWidget(kGridRow, 0))
        ->setColor(first.grid());
}

void Vtl15CdfWireCurves::slotColorChanged()
{
    auto* button = qobject_cast<Vtl15CwgColorSelector*>(sender());
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!button || !model || !cellPosition(button, kWireCount, kColorRows, column, row))
        return;
    if (row == kBackgroundRow) {
        wireUser(*model, Wire_L1).setBackground(button->color());
    } else if (row == kGridRow) {
        wireUser(*model, Wire_L1).setGrid(button->color());
    } else {
        // The button in row 1, column 2 is the current colour of L3, stored under
        // liveChannelIndex(1, Wire_L3). The column has no meaning for the two spanned rows above.
        const Wire wire = columnWire(column);
        wireUser(*model, wire).setColor(button->color(), liveChannelIndex(row, wire));
    }
}

void Vtl15CdfWireCurves::slotVisibilityChanged(Vtl15CwgBoolean* pSelector)
{
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!pSelector || !model || !cellPosition(pSelector, kWireCount, kVisibilityRows, column, row))
        return;
    // The row is passed as the kind: the switch in row 1, column 3 sets the visibility of the N
    // current.
    wireUser(*model, columnWire(column)).setVisible(pSelector->isChecked(), row);
}

bool Vtl15CdfWireCurves::cellPosition(const QWidget* widget, int columns, int rows, int& column,
                                      int& row) const
{
    return findCell(widget, {m_ui.tableColor, m_ui.tableVisibility}, columns, rows, column, row);
}

void Vtl15CdfWireCurves::showEvent(QShowEvent* event)
{
    Vtl15CwgTableWidget::showEvent(event);
    // Filled at each show, so changes made to the working copy while the page was hidden appear.
    refresh();
}

} // namespace Vtl15
