#include "Vtl15CwgDateTimeEdit.h"

#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>

namespace Vtl15 {

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;

} // namespace

Vtl15CwgDateTimeEdit::Vtl15CwgDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_stepPause(new QTimer(this))
{
    m_stepPause->setSingleShot(true);
    m_stepPause->setInterval(kStepPauseMs);
    connect(m_stepPause, &QTimer::timeout, this, &Vtl15CwgDateTimeEdit::endStepPause);
    // Wrapping keeps the arrows enabled at the minimum and the maximum: steps are reported, not
    // applied, so the owner decides what lies beyond.
    setWrapping(true);
    connect(this, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged, this,
            &QDateTimeEdit::dateTimeChanged);
}

qint64 Vtl15CwgDateTimeEdit::timeShiftSeconds() const
{
    // Signed division: a negative shift truncates toward zero as well.
    return m_timeShift / static_cast<qint64>(Vtl15CmtDateTimeSpan::fromSeconds(1).nanoseconds());
}

void Vtl15CwgDateTimeEdit::setDateTimeUtc(const QDateTime& utc)
{
    emit signalDateUTCTimeChanged(utc);
    const QSignalBlocker blocker(this);
    const QDateTime shown = utc.addSecs(timeShiftSeconds());
    setDateTime(shown < maximumDateTime() ? shown : maximumDateTime());
}

void Vtl15CwgDateTimeEdit::setDateTimeRangeUtc(const QDateTime& minimumUtc,
                                               const QDateTime& maximumUtc)
{
    const QSignalBlocker blocker(this);
    setDateTimeRange(minimumUtc.addSecs(timeShiftSeconds()),
                     maximumUtc.addSecs(timeShiftSeconds()));
}

QDateTime Vtl15CwgDateTimeEdit::dateTimeUtc() const
{
    return dateTime().addSecs(-timeShiftSeconds());
}

void Vtl15CwgDateTimeEdit::stepBy(int steps)
{
    // The owner needs time to apply a step before the next one is taken from the shown value; the
    // pause runs on a timer, so the event loop goes on and nothing is processed re-entrantly.
    if (m_stepPause->isActive()) {
        m_pendingSteps += steps;
        return;
    }
    reportSteps(steps);
}

void Vtl15CwgDateTimeEdit::endStepPause()
{
    if (m_pendingSteps == 0)
        return;
    const int steps = m_pendingSteps;
    m_pendingSteps = 0;
    reportSteps(steps);
}

void Vtl15CwgDateTimeEdit::reportSteps(int steps)
{
    m_stepPause->start();
    const QDateTime shown = dateTimeUtc().addSecs(timeShiftSeconds());
    QDateTime stepped;
    switch (currentSection()) {
    case QDateTimeEdit::SecondSection: stepped = shown.addSecs(steps); break;
    case QDateTimeEdit::MinuteSection: stepped = shown.addSecs(kSecondsPerMinute * steps); break;
    case QDateTimeEdit::HourSection: stepped = shown.addSecs(kSecondsPerHour * steps); break;
    case QDateTimeEdit::DaySection: stepped = shown.addDays(steps); break;
    case QDateTimeEdit::MonthSection: stepped = shown.addMonths(steps); break;
    case QDateTimeEdit::YearSection: stepped = shown.addYears(steps); break;
    default: break;
    }
    emit signalDateUTCTimeChanged(stepped);
}

} // namespace Vtl15
