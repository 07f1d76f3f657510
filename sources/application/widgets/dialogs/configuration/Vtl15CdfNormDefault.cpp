/*
 * Lets the user choose the default norm with one switch per table row and restore a norm by
 * clicking its restore column. Rows come from the norm tracker's model, and a row is tied to the
 * stored setting by the file name it gives for Qt::UserRole. markRow keeps at most one switch on
 * and does so with signals blocked, so only a toggle by the user reaches slotDefaultChanged and
 * the working configuration.
 */
#include "Vtl15CdfNormDefault.h"

#include "EditedConfigurationSource.h"
#include "HeaderTitleWidth.h"
#include "NormTracker.h"
#include "Vtl15CmxnDefaultModel.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cpc50160DefaultNorm.h"
#include "Vtl15CwgBoolean.h"

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QHeaderView>

namespace Vtl15 {

namespace {

constexpr int kRegionColumn = 1;
constexpr int kRegionWidthPx = 47;

// Null when no source is installed or the source has no configuration; both callers then store or
// load nothing.
Vtl15Cpc* workingConfiguration()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedConfiguration() : nullptr;
}

} // namespace

Vtl15CdfNormDefault::Vtl15CdfNormDefault(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);

    QAbstractItemModel* model = NormTracker::instance()->defaultModel();
    // The view does not take ownership of the model, which belongs to the tracker's side.
    m_ui.tableView->setModel(model);
    // The region column keeps the width of its flag, unless its title needs more; no column is
    // narrower than its title.
    QHeaderView* header = m_ui.tableView->horizontalHeader();
    m_ui.tableView->setColumnWidth(kRegionColumn,
                                   headerTitleWidth(header, kRegionColumn, kRegionWidthPx));
    header->setSectionResizeMode(kRegionColumn, QHeaderView::Fixed);
    for (int column = 0; column < model->columnCount(); ++column) {
        // A stretching column is left out because the header computes its width from the free
        // space.
        if (column != kRegionColumn && header->sectionResizeMode(column) != QHeaderView::Stretch)
            fitColumnToTitle(header, column);
    }
    connect(m_ui.tableView, &QTableView::clicked, this, &Vtl15CdfNormDefault::slotTableClicked);
    // Switches are made for a flat table model only, and refresh makes the same test.
    if (qobject_cast<QAbstractTableModel*>(model)) {
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* selector = new Vtl15CwgBoolean;
            m_ui.tableView->setIndexWidget(model->index(row, 0), selector);
            connect(selector, &Vtl15CwgBoolean::signalToggled, this,
                    &Vtl15CdfNormDefault::slotDefaultChanged);
        }
    }
}

void Vtl15CdfNormDefault::retranslate()
{
    m_ui.retranslateUi(this);
}

// Null for a row without a switch, which markRow passes over.
Vtl15CwgBoolean* Vtl15CdfNormDefault::rowSwitch(int row) const
{
    QAbstractItemModel* model = m_ui.tableView->model();
    return model ? qobject_cast<Vtl15CwgBoolean*>(m_ui.tableView->indexWidget(model->index(row, 0)))
                 : nullptr;
}

// Empty when there is no model or the row has no file name.
QString Vtl15CdfNormDefault::fileOfRow(int row) const
{
    QAbstractItemModel* model = m_ui.tableView->model();
    return model ? model->index(row, 0).data(Qt::UserRole).toString() : QString();
}

// Finds the row by comparing widget pointers, so no row number has to be stored in the switch. A
// null or unknown switch gives -1.
int Vtl15CdfNormDefault::rowOfToggle(const Vtl15CwgBoolean* selector) const
{
    QAbstractItemModel* model = m_ui.tableView->model();
    for (int row = 0; selector && model && row < model->rowCount(); ++row) {
        if (rowSwitch(row) == selector)
            return row;
    }
    return -1;
}

void Vtl15CdfNormDefault::markRow(int row)
{
    QAbstractItemModel* model = m_ui.tableView->model();
    for (int index = 0; model && index < model->rowCount(); ++index) {
        Vtl15CwgBoolean* selector = rowSwitch(index);
        if (!selector)
            continue;
        // Without blocking, each setChecked that changes a switch would call slotDefaultChanged
        // again and store a different default midway.
        const bool blocked = selector->blockSignals(true);
        selector->setChecked(index == row);
        selector->blockSignals(blocked);
    }
}

void Vtl15CdfNormDefault::refresh()
{
    Vtl15Cpc* configuration = workingConfiguration();
    QAbstractItemModel* model = m_ui.tableView->model();
    if (!configuration || !qobject_cast<QAbstractTableModel*>(model))
        return;
    const QString chosen = configuration->defaultNorm().normName();
    // If several rows carry the same file name, the last of them is marked.
    int marked = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (fileOfRow(row) == chosen)
            marked = row;
    }
    // A stored name that no row has leaves every switch off.
    markRow(marked);
}

// Switching row 3 on turns the others off and stores row 3's file; switching it off again marks
// row 0 and stores that file. Without a working configuration only the switches change.
void Vtl15CdfNormDefault::slotDefaultChanged(Vtl15CwgBoolean* pWidget)
{
    int row = rowOfToggle(pWidget);
    if (row < 0)
        return;
    // Switching the default off makes the first norm the default.
    if (!pWidget->isChecked())
        row = 0;
    markRow(row);
    if (Vtl15Cpc* configuration = workingConfiguration())
        configuration->defaultNorm().setNormName(fileOfRow(row));
}

void Vtl15CdfNormDefault::slotTableClicked(const QModelIndex& rModelIndex)
{
    if (!rModelIndex.isValid() || rModelIndex.column() != kRestoreColumn)
        return;
    // The clicked row's own file, rather than a parallel list of the default families' files
    // that would have to keep the model's order.
    const QString file = fileOfRow(rModelIndex.row());
    // A row without a file name restores nothing.
    if (!file.isEmpty())
        NormTracker::instance()->restoreDefault(file);
    // Redraws the visible rows, so that a change of state after the restore shows at once.
    m_ui.tableView->viewport()->update();
}

} // namespace Vtl15
