/*
 * Retitles the user report window and, for measurement tables, replaces one label and one value
 * that the base class has just filled in, so the base update must run first.
 */
#include "Vtl15CwiReportSummarize.h"

#include "ReportsUserGeneratorGui.h"

#include <QtWidgets/QLabel>

namespace Vtl15 {

QString Vtl15CwiReportSummarize::title() const
{
    return tr("Table Summary");
}

void Vtl15CwiReportSummarize::updateInfo()
{
    Vtl15CwiReportUser::updateInfo();
    if (!generator() || reportKind() != ReportKind_Measurements)
        return;
    m_ui.label_columns->setText(tr("Number of parameters:"));
    m_ui.value_rows->setText(QString::number(tableRowCount()));
}

void Vtl15CwiReportSummarize::showPreview()
{
    slotPreview();
}

} // namespace Vtl15
