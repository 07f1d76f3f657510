#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace Vtl15 {

// Remembers whether one report window is busy producing its report: it follows the window's
// signalBusy(bool). A window that is gone no longer counts as busy. GUI thread.
class Vtl15CwgReportStatus : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CwgReportStatus(QObject* parent = nullptr);
    ~Vtl15CwgReportStatus() override = default;

    // Watches the report (a report window with the signal signalBusy(bool)) in place of the one
    // watched before, starting idle; returns the stored guarded pointer.
    QPointer<QObject> watch(QPointer<QObject> report);
    // Not busy; also true once the watched report is gone, since a window destroyed while it
    // was generating will never report the end.
    bool isIdle() const;
    // True when nothing was watched yet or the watched report has been destroyed.
    bool isReportGone() const;

public slots:
    void slotReportGenerate(bool progress);

private:
    bool m_busy = false;
    QPointer<QObject> m_report;
};

} // namespace Vtl15
