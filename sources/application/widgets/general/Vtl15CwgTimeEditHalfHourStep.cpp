/*
 * Keeps a QTimeEdit on half hours by three routes: the setters round, stepBy computes the target
 * itself, and validate filters typed minutes. When always-wrap is off, wrapping is worked out
 * again whenever the time, a bound or the current section changes. The setters hide base functions
 * that are not virtual, so they round only when called through this type.
 */
#include "Vtl15CwgTimeEditHalfHourStep.h"

namespace Vtl15 {

namespace {

constexpr int kHalfHourMinute = 30;
const QTime kLatestTime(23, 30);

} // namespace

Vtl15CwgTimeEditHalfHourStep::Vtl15CwgTimeEditHalfHourStep(QWidget* parent)
    : QTimeEdit(parent)
    , m_alwaysWrap(true)
{
    setWrapping(true);
    connect(this, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeEditHalfHourStep::slotTimeChanged);
    setMaximumTime(kLatestTime);
}

Vtl15CwgTimeEditHalfHourStep::Vtl15CwgTimeEditHalfHourStep(const QTime& time, QWidget* parent)
    : QTimeEdit(roundedToHalfHour(time), parent)
    , m_alwaysWrap(false)
{
    setWrapping(true);
    connect(this, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeEditHalfHourStep::slotTimeChanged);
    setMaximumTime(kLatestTime);
}

Vtl15CwgTimeEditHalfHourStep::~Vtl15CwgTimeEditHalfHourStep() = default;

QTime Vtl15CwgTimeEditHalfHourStep::roundedToHalfHour(const QTime& time)
{
    if (!time.isValid())
        return time;
    // 14:29 becomes 14:00 and 14:45 becomes 14:30; seconds are dropped.
    return QTime(time.hour(), time.minute() >= kHalfHourMinute ? kHalfHourMinute : 0);
}

void Vtl15CwgTimeEditHalfHourStep::setTime(const QTime& rTime)
{
    QTimeEdit::setTime(roundedToHalfHour(rTime));
}

void Vtl15CwgTimeEditHalfHourStep::setMinimumTime(const QTime& time)
{
    QTimeEdit::setMinimumTime(roundedToHalfHour(time));
    applyWrapping(time);
}

void Vtl15CwgTimeEditHalfHourStep::setMaximumTime(const QTime& time)
{
    QTimeEdit::setMaximumTime(roundedToHalfHour(time));
    applyWrapping(time);
}

void Vtl15CwgTimeEditHalfHourStep::setAlwaysWrap(bool alwaysWrap)
{
    if (alwaysWrap == m_alwaysWrap)
        return;
    m_alwaysWrap = alwaysWrap;
    // Turning it on needs no look at the time; turning it off derives wrapping from the present
    // time and section.
    if (alwaysWrap)
        setWrapping(true);
    else
        applyWrapping(time());
}

void Vtl15CwgTimeEditHalfHourStep::slotTimeChanged(const QTime& rTime)
{
    applyWrapping(rTime);
}

void Vtl15CwgTimeEditHalfHourStep::applyWrapping(const QTime& time)
{
    if (m_alwaysWrap)
        return;
    // With a range of 06:00 to 22:00, the minute section wraps at 21:30 but not at 22:00, so a
    // further step up stays there.
    setWrapping(currentSection() == MinuteSection && minimumTime() < time && time < maximumTime());
}

bool Vtl15CwgTimeEditHalfHourStep::event(QEvent* event)
{
    // The base may move to another section while handling a key, a click or a focus change, so the
    // section is compared before and after.
    const Section before = currentSection();
    const bool result = QTimeEdit::event(event);
    if (currentSection() != before)
        applyWrapping(time());
    return result;
}

void Vtl15CwgTimeEditHalfHourStep::stepBy(int steps)
{
    if (currentSection() != MinuteSection) {
        QTimeEdit::stepBy(steps);
        return;
    }
    if (steps == 0)
        return;
    const QTime current = time();
    QTime target = current.addSecs(steps * kStepSeconds);
    if (!m_alwaysWrap) {
        // The distance to the bound is compared, not the target, because addSecs runs past
        // midnight: two steps up from 23:00 give 00:00, but 3600 s exceeds the 1800 s left to
        // 23:30, so the target becomes 23:30.
        if (steps > 0 && steps * kStepSeconds > current.secsTo(maximumTime()))
            target = maximumTime();
        else if (steps < 0 && steps * kStepSeconds < current.secsTo(minimumTime()))
            target = minimumTime();
    }
    // The move is split by section: 10:30 to 11:00 is +1 hour and -30 minutes.
    const int hourDelta = target.hour() - current.hour();
    const int minuteDelta =
        (target.minute() > kHalfHourMinute - 1 ? kHalfHourMinute : 0) - current.minute();

    // Listeners must not see the time between the two moves, 11:30 in that example.
    // slotTimeChanged is held back too and runs on the single emit at the end, which comes even
    // when the time stayed the same.
    const bool blocked = blockSignals(true);
    setCurrentSection(HourSection);
    QTimeEdit::stepBy(hourDelta);
    setCurrentSection(MinuteSection);
    QTimeEdit::stepBy(minuteDelta);
    blockSignals(blocked);
    emit timeChanged(time());
}

QValidator::State Vtl15CwgTimeEditHalfHourStep::validate(QString& input, int& pos) const
{
    const QValidator::State state = QTimeEdit::validate(input, pos);
    // The minute section is what follows the last separator of the hour and minute.
    const int separator = input.lastIndexOf(QLatin1Char(':'));
    const QString minute = separator < 0 ? QString() : input.mid(separator + 1).trimmed();
    switch (state) {
    case QValidator::Intermediate:
        // A lone 3 or 0 has only one valid ending, so it is completed at once: "14:3" becomes
        // "14:30".
        if (minute == QLatin1String("3") || minute == QLatin1String("0")) {
            input.append(QLatin1Char('0'));
            return QValidator::Acceptable;
        }
        // No allowed minute starts with these digits, so the key is refused.
        if (minute == QLatin1String("1") || minute == QLatin1String("2")
            || minute == QLatin1String("4") || minute == QLatin1String("5"))
            return QValidator::Invalid;
        return QValidator::Intermediate;
    case QValidator::Acceptable:
        // The base accepts any full minute; 14:15 is turned down here.
        return minute == QLatin1String("30") || minute == QLatin1String("00")
            ? QValidator::Acceptable
            : QValidator::Invalid;
    case QValidator::Invalid: break;
    }
    return QValidator::Invalid;
}

} // namespace Vtl15
