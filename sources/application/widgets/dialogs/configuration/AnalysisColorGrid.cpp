/*
 * Builds a table of colour selectors from a table kind and moves colours between its cells and a
 * plot measure. The kind's columns give the phase codes and its rows the type codes, so a cell's
 * position alone tells which colour it stands for. The measure is passed into each call: refresh()
 * copies it into the cells, takeSelectorColor() writes one cell back, and changeAllColors()
 * overwrites the measure and then refreshes. The constructor creates the header items without
 * texts, so retranslate() has to follow it.
 */
#include "AnalysisColorGrid.h"

#include "HeaderTitleWidth.h"
#include "OptionPagePictures.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CwgColorDialog.h"
#include "Vtl15CwgColorSelector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

namespace {

constexpr int kButtonWidthPx = 160;
constexpr int kButtonIconPx = 24;
constexpr int kFirstRowHintPx = 100;
const char kButtonIcon[] = ":/pixmaps/dialogs/generals/icon_change_color_group.png";

} // namespace

AnalysisColorGrid::AnalysisColorGrid(QWidget* owner, const AnalysisColorTableKind& kind)
    : m_kind(kind)
{
    registerOptionPagePictures();
    // The owner keeps the name and size of its own kind.
    owner->setObjectName(QLatin1String(kind.formName));
    // The generated setupUi() names the form only while its name is empty but can apply its own
    // size, hence the name is set before this call and the size after it.
    m_ui.setupUi(owner);
    owner->resize(kind.formWidthPx, kind.formHeightPx);
    m_ui.tableWidget->setRowCount(kind.rows.size());
    m_ui.tableWidget->setColumnCount(kind.columns.size() + 1);
    m_ui.tableWidget->horizontalHeader()->setDefaultSectionSize(kind.columnSectionPx);
    // Runs one past the data columns so that the button column gets a header item too;
    // retranslate() uses these items without a null check.
    for (int column = 0; column <= kind.columns.size(); ++column)
        m_ui.tableWidget->setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int row = 0; row < kind.rows.size(); ++row)
        m_ui.tableWidget->setVerticalHeaderItem(row, new QTableWidgetItem);

    for (int row = 0; row < kind.rows.size(); ++row) {
        for (int column = 0; column < kind.columns.size(); ++column)
            m_ui.tableWidget->setCellWidget(row, column, new Vtl15CwgColorSelector);
    }
    m_ui.tableWidget->resizeColumnsToContents();
    // Column indexes start at 0, so with 4 data columns these are 0 to 3 and the button takes
    // column 4.
    const int buttonColumn = kind.columns.size();
    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("buttonchangeall"));
    m_button->setMinimumWidth(kButtonWidthPx);
    m_button->setIcon(QIcon(QLatin1String(kButtonIcon)));
    m_button->setIconSize(QSize(kButtonIconPx, kButtonIconPx));
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_ui.tableWidget->setCellWidget(0, buttonColumn, m_button);
    // Qt refuses a span of a single cell with a warning, so a one-row table goes without.
    if (kind.rows.size() > 1)
        m_ui.tableWidget->setSpan(0, buttonColumn, kind.rows.size(), 1);
    m_ui.tableWidget->setColumnWidth(buttonColumn, kButtonWidthPx);
}

// Gives null outside the data cells, which includes the button column.
Vtl15CwgColorSelector* AnalysisColorGrid::selector(int row, int column) const
{
    if (row < 0 || row >= m_kind.rows.size() || column < 0 || column >= m_kind.columns.size())
        return nullptr;
    return qobject_cast<Vtl15CwgColorSelector*>(m_ui.tableWidget->cellWidget(row, column));
}

void AnalysisColorGrid::retranslate()
{
    for (int column = 0; column < m_kind.columns.size(); ++column) {
        // A title set through setColumnTitle() wins over the kind's own text and so survives a
        // language change.
        const auto title = m_columnTitles.constFind(column);
        m_ui.tableWidget->horizontalHeaderItem(column)->setText(
            title == m_columnTitles.constEnd()
                ? QCoreApplication::translate(m_kind.context, m_kind.columns.at(column).text)
                : QCoreApplication::translate(title->first, title->second));
    }
    // The colour cells are narrower than most titles: a column takes what its title needs.
    for (int column = 0; column < m_kind.columns.size(); ++column)
        fitColumnToTitle(m_ui.tableWidget->horizontalHeader(), column);
    m_ui.tableWidget->horizontalHeaderItem(m_kind.columns.size())->setText(QString());
    for (int row = 0; row < m_kind.rows.size(); ++row)
        m_ui.tableWidget->verticalHeaderItem(row)->setText(
            QCoreApplication::translate(m_kind.context, m_kind.rows.at(row).text));
    if (m_kind.firstRowHint)
        m_ui.tableWidget->verticalHeaderItem(0)->setSizeHint(QSize(kFirstRowHintPx, 0));
    m_button->setText(QCoreApplication::translate(m_kind.context, "Change\nall\ncolors"));
}

void AnalysisColorGrid::setColumnTitle(int column, const char* context, const char* text)
{
    if (column < 0 || column >= m_kind.columns.size())
        return;
    // The untranslated context and text are kept, not the translation, so that retranslate() can
    // look them up again in the new language.
    m_columnTitles.insert(column, qMakePair(context, text));
    m_ui.tableWidget->horizontalHeaderItem(column)->setText(
        QCoreApplication::translate(context, text));
    fitColumnToTitle(m_ui.tableWidget->horizontalHeader(), column);
}

void AnalysisColorGrid::refresh(const Vtl15CpaPlotMeasure& measure)
{
    for (int column = 0; column < m_kind.columns.size(); ++column) {
        const Vtl15CpaPlotMeasurePhase phase = measure.phase(m_kind.columns.at(column).code);
        for (int row = 0; row < m_kind.rows.size(); ++row) {
            Vtl15CwgColorSelector* cell = selector(row, column);
            // Blocked signals keep a colour loaded from the measure from reaching connected slots
            // like a user's pick. The earlier state is restored instead of plain false, since the
            // cell may already have been blocked.
            const bool blocked = cell->blockSignals(true);
            cell->setColor(phase.type(m_kind.rows.at(row).code).color());
            cell->blockSignals(blocked);
        }
    }
}

// Finds the sender's cell by comparing widget pointers, as the selector is not asked for its
// position. A sender that is null, no colour selector or not in this table leaves the measure
// unchanged.
void AnalysisColorGrid::takeSelectorColor(const QObject* sender, Vtl15CpaPlotMeasure& measure)
{
    const auto* source = qobject_cast<const Vtl15CwgColorSelector*>(sender);
    if (!source)
        return;
    for (int column = 0; column < m_ui.tableWidget->columnCount(); ++column) {
        for (int row = 0; row < m_ui.tableWidget->rowCount(); ++row) {
            if (m_ui.tableWidget->cellWidget(row, column) != source)
                continue;
            if (row >= m_kind.rows.size() || column >= m_kind.columns.size()) {
                qWarning() << "Invalid position, Row" << row << "column" << column;
                return;
            }
            const int phaseBit = m_kind.columns.at(column).code;
            const int sourceCode = m_kind.rows.at(row).code;
            // Phase and style are local copies, so the new colour reaches the measure only by
            // writing back outwards: style into phase, then phase into measure. Starting from the
            // stored style changes nothing in it but the colour.
            Vtl15CpaPlotMeasurePhase phase = measure.phase(phaseBit);
            Vtl15CpaPlotMeasurePhaseType style = phase.type(sourceCode);
            style.setColor(source->color());
            phase.setType(sourceCode, style);
            measure.setPhase(phaseBit, phase);
            return;
        }
    }
}

// The dialog starts from the top left cell's colour, so the kind needs at least one row and one
// column.
void AnalysisColorGrid::changeAllColors(QWidget* parent, Vtl15CpaPlotMeasure& measure)
{
    Vtl15CwgColorDialog dialog(selector(0, 0)->color(), parent);
    // A cancelled dialog keeps the colours the user has chosen cell by cell.
    if (dialog.exec() != 1)
        return;
    // The measure changes first because refresh() reads the cells' colours from it.
    measure.setAllColors(dialog.color());
    refresh(measure);
}

} // namespace Vtl15
