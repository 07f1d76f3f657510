/*
 * Runs a modal edit of the report header record held by the embedded form, with exec() as the
 * entry point and accept or reject as its end.
 */
#include "Vtl15CdrReportAdditionalData.h"

#include "Vtl15CdrForm.h"

namespace Vtl15 {

Vtl15CdrReportAdditionalData::Vtl15CdrReportAdditionalData(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    m_ui.setupUi(this);
    m_ui.widget->setReportNumberVisible(false);
    connect(m_ui.toolButton_ok, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui.toolButton_cancel, &QToolButton::clicked, this, &QDialog::reject);
}

Reports::ReportAdditionalData& Vtl15CdrReportAdditionalData::additionalData()
{
    return *m_ui.widget->data();
}

void Vtl15CdrReportAdditionalData::setAdditionalData(const Reports::ReportAdditionalData& data)
{
    m_ui.widget->setData(data);
}

int Vtl15CdrReportAdditionalData::exec()
{
    // A copy, not a reference: the form changes its own record during the run, so a reference
    // would show the edited values afterwards.
    const Reports::ReportAdditionalData before = additionalData();
    const int result = Vtl15CwgDialog::exec();
    if (result != Accepted)
        setAdditionalData(before);
    return result;
}

void Vtl15CdrReportAdditionalData::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
