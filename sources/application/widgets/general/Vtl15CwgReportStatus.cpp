#include "Vtl15CwgReportStatus.h"

namespace Vtl15 {

Vtl15CwgReportStatus::Vtl15CwgReportStatus(QObject* parent)
    : QObject(parent)
{
}

QPointer<QObject> Vtl15CwgReportStatus::watch(QPointer<QObject> report)
{
    if (m_report && m_report != report)
        disconnect(m_report, nullptr, this, nullptr);
    m_report = report;
    // The busy state of a window watched before must not carry over to the new one.
    m_busy = false;
    if (m_report)
        connect(m_report, SIGNAL(signalBusy(bool)), this, SLOT(slotReportGenerate(bool)),
                Qt::UniqueConnection);
    return m_report;
}

bool Vtl15CwgReportStatus::isIdle() const
{
    return !m_busy || m_report.isNull();
}

bool Vtl15CwgReportStatus::isReportGone() const
{
    return m_report.isNull();
}

void Vtl15CwgReportStatus::slotReportGenerate(bool progress)
{
    m_busy = progress;
}

} // namespace Vtl15
