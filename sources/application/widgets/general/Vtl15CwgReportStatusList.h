#pragma once

#include <QtCore/QVector>

#include <memory>

class QObject;

namespace Vtl15 {

class Vtl15CwgReportStatus;

// The watchers of the report windows one preview opened: tells whether all of them are idle and
// reuses the watcher of a window that is gone before adding another. GUI thread.
class Vtl15CwgReportStatusList
{
public:
    Vtl15CwgReportStatusList() = default;
    ~Vtl15CwgReportStatusList();
    Vtl15CwgReportStatusList(const Vtl15CwgReportStatusList&) = delete;
    Vtl15CwgReportStatusList& operator=(const Vtl15CwgReportStatusList&) = delete;

    // True when no watched report window is generating; true for an empty list.
    bool isIdle() const;
    // Watches the report window (the caller keeps it) with the first free watcher, or a new one.
    void watchReport(const std::shared_ptr<QObject>& report);
    void watchReport(QObject* report);
    // The number of watchers: the most report windows that were alive at the same time.
    int size() const { return m_statuses.size(); }

private:
    QVector<Vtl15CwgReportStatus*> m_statuses;
};

} // namespace Vtl15
