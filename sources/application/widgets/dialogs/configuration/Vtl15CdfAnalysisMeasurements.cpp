/*
 * Shows the measurement colours in a table view and lets a click on a cell change one. The colours
 * live in m_model alone: the slot reads the shown colour through the background role and writes
 * the new one back through the same role.
 */
#include "Vtl15CdfAnalysisMeasurements.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHeaderView>

namespace Vtl15 {

namespace {

// The colour dialog's title is translated in the context of the form's texts.
const char kContext[] = "Vtl15CdfAnalysisMeasurements";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

constexpr int kHeaderWidthPx = 300;

} // namespace

Vtl15CdfAnalysisMeasurements::Vtl15CdfAnalysisMeasurements(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The view does not take ownership of a model; m_model belongs to this page.
    m_ui.tableView->setModel(&m_model);
    connect(m_ui.tableView, &QTableView::clicked, this,
            &Vtl15CdfAnalysisMeasurements::slotTableClicked);
    m_ui.tableView->verticalHeader()->setMinimumSize(kHeaderWidthPx, 0);
}

void Vtl15CdfAnalysisMeasurements::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CdfAnalysisMeasurements::slotTableClicked(const QModelIndex& index)
{
    QColorDialog dialog;
    const QVariant value = m_model.data(index, Qt::BackgroundRole);
    // Stays invalid for a cell that has no background colour.
    const QColor shown = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setCurrentColor(shown);
    dialog.setWindowTitle(translated("Select color"));
    // Cancelling, or confirming the colour already shown, leaves the model untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.currentColor() == shown)
        return;
    m_model.setData(index, dialog.currentColor(), Qt::BackgroundRole);
}

} // namespace Vtl15
