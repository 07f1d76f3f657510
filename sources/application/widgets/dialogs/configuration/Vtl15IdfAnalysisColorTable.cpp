/*
 * Joins the selectors and the change-all button of a colour grid to the one colour set that the
 * table holds. The grid receives that set as an argument with each refresh and each change, so
 * both directions work on the same state.
 */
#include "Vtl15IdfAnalysisColorTable.h"

#include "Vtl15CwgColorSelector.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15IdfAnalysisColorTable::Vtl15IdfAnalysisColorTable(const AnalysisColorTableKind& kind,
                                                       QWidget* parent)
    : Vtl15CwgWidget(parent)
    , m_grid(this, kind)
{
    setWindowTitle(QStringLiteral("Form"));
    // The grid is constructed in the initialiser list, so its selectors exist by now. One slot
    // serves them all and tells them apart by sender().
    for (int row = 0; row < kind.rows.size(); ++row) {
        for (int column = 0; column < kind.columns.size(); ++column)
            connect(m_grid.selector(row, column), &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15IdfAnalysisColorTable::slotColorChanged);
    }
    connect(m_grid.changeAllButton(), &QToolButton::clicked, this,
            &Vtl15IdfAnalysisColorTable::slotAllColorChanged);
    retranslate();
}

void Vtl15IdfAnalysisColorTable::retranslate()
{
    m_grid.retranslate();
}

void Vtl15IdfAnalysisColorTable::refresh()
{
    m_grid.refresh(m_measure);
}

void Vtl15IdfAnalysisColorTable::setTitle(const QString& title)
{
    m_grid.group()->setTitle(title);
}

void Vtl15IdfAnalysisColorTable::setColumnTitle(int column, const char* context, const char* text)
{
    m_grid.setColumnTitle(column, context, text);
}

void Vtl15IdfAnalysisColorTable::slotColorChanged()
{
    m_grid.takeSelectorColor(sender(), m_measure);
}

void Vtl15IdfAnalysisColorTable::slotAllColorChanged()
{
    m_grid.changeAllColors(this, m_measure);
}

void Vtl15IdfAnalysisColorTable::showEvent(QShowEvent* event)
{
    // The selectors take the current set before the base class handles the event.
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
