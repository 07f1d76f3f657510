#include "Vtl15CwsReport.h"

namespace Vtl15 {

Vtl15CwsReport::Vtl15CwsReport(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsReport"));
    setWindowTitle(tr("Report"));
}

void Vtl15CwsReport::setReportTitle(const QString& title)
{
    if (title == windowTitle())
        return;
    setWindowTitle(title);
    emit signalTitleChanged();
}

} // namespace Vtl15
