#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// The progress of filling the history projection of the analysis views: how much there is to
// process, how much is done or passed over, and whether the work has ended. Views redraw on its
// one signal. GUI thread; receivers on other threads get the signal queued.
class Vtl15CagHistoryProjectionDataImport
    : public QObject,
      public Vtl15IagSingleton<Vtl15CagHistoryProjectionDataImport>
{
    Q_OBJECT

public:
    Vtl15CagHistoryProjectionDataImport() = default;
    ~Vtl15CagHistoryProjectionDataImport() override = default;

    // processed, skipped and finished back to 0, total set; signals.
    void start(quint64 total);
    quint64 total() const { return m_total; }
    quint64 processed() const { return m_processed; }
    quint64 skipped() const { return m_skipped; }
    bool isFinished() const { return m_finished != 0; }
    // Signals only when the whole percentage of the total changed (never with total 0).
    void addProcessed(quint64 amount);
    // Always signals.
    void addSkipped(quint64 amount);
    void setFinished();

signals:
    void signalDataChanged();

private:
    quint64 m_processed = 0;
    quint64 m_total = 0;
    quint64 m_skipped = 0;
    int m_finished = 0;
};

} // namespace Vtl15
