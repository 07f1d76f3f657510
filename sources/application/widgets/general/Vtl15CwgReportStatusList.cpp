/*
 * Keeps a pool of status watchers that grows only when no watcher is free, and answers for all of
 * them at once.
 */
#include "Vtl15CwgReportStatusList.h"

#include "Vtl15CwgReportStatus.h"

#include <algorithm>

namespace Vtl15 {

Vtl15CwgReportStatusList::~Vtl15CwgReportStatusList()
{
    // The watchers are created without a parent, so this list has to delete them.
    qDeleteAll(m_statuses);
}

bool Vtl15CwgReportStatusList::isIdle() const
{
    return std::all_of(m_statuses.cbegin(), m_statuses.cend(),
                       [](const Vtl15CwgReportStatus* status) { return status->isIdle(); });
}

void Vtl15CwgReportStatusList::watchReport(const std::shared_ptr<QObject>& report)
{
    // Only the raw pointer goes on, so watching does not extend the window's life.
    watchReport(report.get());
}

void Vtl15CwgReportStatusList::watchReport(QObject* report)
{
    if (!report)
        return;
    for (Vtl15CwgReportStatus* status : qAsConst(m_statuses)) {
        if (status->isReportGone()) {
            status->watch(QPointer<QObject>(report));
            return;
        }
    }
    auto* status = new Vtl15CwgReportStatus(nullptr);
    status->watch(QPointer<QObject>(report));
    m_statuses.append(status);
}

} // namespace Vtl15
