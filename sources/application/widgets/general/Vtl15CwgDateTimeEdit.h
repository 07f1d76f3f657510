#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QtGlobal>
#include <QtWidgets/QDateTimeEdit>

class QTimer;

namespace Vtl15 {

// A date-time spin box that shows a UTC date-time moved by a time shift its owner sets, and
// reports the steps of its arrows, keys and wheel (as a shown time) instead of applying them: the
// owner turns them back into UTC, updates its model and shows the result. A step is reported at
// once; further steps within the pause after it are added up and reported together when the pause
// ends, from the time shown then, so that an auto-repeating arrow does not race its owner. Every
// emission of signalDateUTCTimeChanged is also one of dateTimeChanged. GUI thread only.
class Vtl15CwgDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    // The pause after each reported step.
    static constexpr int kStepPauseMs = 300;

    explicit Vtl15CwgDateTimeEdit(QWidget* parent = nullptr);
    ~Vtl15CwgDateTimeEdit() override = default;

    // Nanoseconds added to UTC for the shown time; nothing is redrawn.
    void setTimeShift(qint64 nanoseconds) { m_timeShift = nanoseconds; }
    qint64 timeShift() const { return m_timeShift; }
    // The shift in whole seconds, truncated toward zero.
    qint64 timeShiftSeconds() const;

    // Announces utc, then shows it shifted (or the maximum when the shifted time is not earlier)
    // with the editor's signals blocked.
    void setDateTimeUtc(const QDateTime& utc);
    // The allowed range, given in UTC; emits nothing.
    void setDateTimeRangeUtc(const QDateTime& minimumUtc, const QDateTime& maximumUtc);
    // The shown date-time moved back to UTC.
    QDateTime dateTimeUtc() const;

    // Emits the shown time stepped in the current section (invalid outside seconds to years) and
    // leaves the shown value alone; within the pause after a step, only counts the steps.
    void stepBy(int steps) override;
    // Steps counted during the pause and not yet reported.
    int pendingSteps() const { return m_pendingSteps; }

signals:
    void signalDateUTCTimeChanged(const QDateTime& dateTime);

private:
    void reportSteps(int steps);
    void endStepPause();

    qint64 m_timeShift = 0;
    QTimer* m_stepPause = nullptr;
    int m_pendingSteps = 0;
};

} // namespace Vtl15
