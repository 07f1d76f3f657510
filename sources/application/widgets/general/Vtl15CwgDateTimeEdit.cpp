#include "Vtl15CwgDateTimeEdit.h"

#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QThread>

namespace Vtl15 {

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;

} // namespace

Vtl15CwgDateTimeEdit::Vtl15CwgDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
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
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(kStepPauseMs);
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
