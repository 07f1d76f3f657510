#include "Vtl15CdfLiveViewPage.h"

#include "EditedConfigurationSource.h"
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15CwgHtmlHeaderView.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QTableWidget>

namespace Vtl15 {

namespace {

constexpr int kRowHeightPx = 30;

} // namespace

Vtl15CdfLiveViewPage::Vtl15CdfLiveViewPage(QWidget* parent)
    : Vtl15CwgTableWidget(parent)
{
}

void Vtl15CdfLiveViewPage::setupCells(QTableWidget* visibility, QTableWidget* color,
                                      QTableWidget* activity, const Cells& cells)
{
    m_tableVisibility = visibility;
    m_tableColor = color;
    m_tableActivity = activity;
    m_columnCount = color->columnCount();
    QList<QTableWidget*> tables{visibility, color};
    if (activity)
        tables.append(activity);
    for (QTableWidget* table : tables) {
        if (cells.richRowLabels) {
            table->setVerticalHeader(new Vtl15CwgHtmlHeaderView(Qt::Vertical, table));
            for (int row = 0; row < table->rowCount(); ++row)
                table->verticalHeaderItem(row)->setFont(Vtl15CplHarmonicsUser::headerFont());
        }
        setupRows(table, kRowHeightPx);
        setupColumns(table, cells.columnWidthPx);
    }

    const int boundColorRows = color->rowCount() - cells.spanningColorRows;
    for (int row = 0; row < color->rowCount(); ++row) {
        const bool spanning = row >= boundColorRows;
        if (spanning && m_columnCount > 1)
            color->setSpan(row, 0, 1, m_columnCount);
        for (int column = 0; column < (spanning ? 1 : m_columnCount); ++column) {
            auto* button = new Vtl15CwgColorSelector;
            color->setCellWidget(row, column, button);
            connect(button, &Vtl15CwgColorSelector::signalColorChanged, this,
                    &Vtl15CdfLiveViewPage::slotColorChanged);
        }
    }
    for (int row = 0; row < visibility->rowCount(); ++row) {
        for (int column = 0; column < m_columnCount; ++column) {
            auto* selector = new Vtl15CwgBoolean;
            visibility->setCellWidget(row, column, selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfLiveViewPage::slotVisibilityChanged);
        }
    }
    if (activity) {
        m_activityGroup = new QButtonGroup(this);
        for (int column = 0; column < m_columnCount; ++column) {
            auto* selector = new Vtl15CwgBoolean;
            activity->setCellWidget(0, column, selector);
            m_activityGroup->addButton(selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfLiveViewPage::slotActivityChanged);
        }
        m_activityGroup->setExclusive(true);
    }
    for (QTableWidget* table : tables)
        table->installEventFilter(this);
}

Vtl15CwgBoolean* Vtl15CdfLiveViewPage::visibilityCell(int row, int column) const
{
    return qobject_cast<Vtl15CwgBoolean*>(m_tableVisibility->cellWidget(row, column));
}

Vtl15CwgColorSelector* Vtl15CdfLiveViewPage::colorCell(int row, int column) const
{
    return qobject_cast<Vtl15CwgColorSelector*>(m_tableColor->cellWidget(row, column));
}

Vtl15CwgBoolean* Vtl15CdfLiveViewPage::activityCell(int column) const
{
    return m_tableActivity ? qobject_cast<Vtl15CwgBoolean*>(m_tableActivity->cellWidget(0, column))
                           : nullptr;
}

Vtl15Cpl* Vtl15CdfLiveViewPage::workingCopy()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedLiveMode() : nullptr;
}

void Vtl15CdfLiveViewPage::showActivity(const QList<bool>& states)
{
    if (!m_activityGroup)
        return;
    // An exclusive group refuses to turn its checked button off; the model may have no active
    // wire, so the group is opened while the states are set.
    m_activityGroup->setExclusive(false);
    for (int column = 0; column < m_columnCount && column < states.size(); ++column)
        activityCell(column)->setChecked(states.at(column));
    m_activityGroup->setExclusive(true);
}

void Vtl15CdfLiveViewPage::storeActivity(Vtl15Cpl&, int, bool) { }

void Vtl15CdfLiveViewPage::slotColorChanged()
{
    auto* button = qobject_cast<Vtl15CwgColorSelector*>(sender());
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!button || !model || !cellPosition(button, m_tableColor->rowCount(), column, row))
        return;
    storeColor(*model, column, row, button->color());
}

void Vtl15CdfLiveViewPage::slotVisibilityChanged(Vtl15CwgBoolean* pSelector)
{
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!pSelector || !model || !cellPosition(pSelector, m_tableVisibility->rowCount(), column, row)
        || visibilityCell(row, column) != pSelector)
        return;
    storeVisibility(*model, column, row, pSelector->isChecked());
}

void Vtl15CdfLiveViewPage::slotActivityChanged(Vtl15CwgBoolean* pSelector)
{
    Vtl15Cpl* model = workingCopy();
    int column = 0;
    int row = 0;
    if (!pSelector || !model || !m_tableActivity || !cellPosition(pSelector, 1, column, row)
        || activityCell(column) != pSelector)
        return;
    storeActivity(*model, column, pSelector->isChecked());
}

bool Vtl15CdfLiveViewPage::cellPosition(const QWidget* widget, int rows, int& column,
                                        int& row) const
{
    return findCell(widget, {m_tableColor, m_tableVisibility, m_tableActivity}, m_columnCount, rows,
                    column, row);
}

void Vtl15CdfLiveViewPage::showEvent(QShowEvent* event)
{
    Vtl15CwgTableWidget::showEvent(event);
    refresh();
}

} // namespace Vtl15
