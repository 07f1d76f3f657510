/*
 * Ties seven check boxes to positions 0 to 6 of the locale's week. Boxes are read, set and
 * labelled through dayOfWeek, which asks the default locale on every call, so a checked box means
 * whatever day its position has at that moment.
 */
#include "Vtl15CwgWeeksDays.h"

#include "Vtl15CetfTariffFormater.h"

#include <QtCore/QLocale>

namespace Vtl15 {

namespace {

constexpr int kDaysInWeek = 7;

} // namespace

Vtl15CwgWeeksDays::Vtl15CwgWeeksDays(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    const QList<QCheckBox*> boxes{m_ui.day_1, m_ui.day_2, m_ui.day_3, m_ui.day_4,
                                  m_ui.day_5, m_ui.day_6, m_ui.day_7};
    for (int position = 0; position < boxes.size(); ++position) {
        m_days << qMakePair(DayOfWeekNumber(position), boxes.at(position));
        connect(boxes.at(position), &QCheckBox::stateChanged, this,
                &Vtl15CwgWeeksDays::slotChanged);
    }
    retranslateDays();
}

Vtl15CwgWeeksDays::~Vtl15CwgWeeksDays() = default;

Qt::DayOfWeek Vtl15CwgWeeksDays::dayOfWeek(int position)
{
    const int first = QLocale().firstDayOfWeek();
    // Works from 0 and shifts back to Qt's 1 to 7. With Sunday (7) first, position 0 gives (0 + 6)
    // % 7 + 1 = 7 and position 1 gives 7 % 7 + 1 = 1, Monday.
    return Qt::DayOfWeek((position + first - 1) % kDaysInWeek + 1);
}

QCheckBox* Vtl15CwgWeeksDays::dayBox(int position) const
{
    return m_days.value(DayOfWeekNumber(position), nullptr);
}

QSet<Qt::DayOfWeek> Vtl15CwgWeeksDays::checkedDays() const
{
    QSet<Qt::DayOfWeek> days;
    for (auto it = m_days.constBegin(); it != m_days.constEnd(); ++it) {
        if (it.value()->isChecked())
            days.insert(dayOfWeek(it.key()));
    }
    return days;
}

void Vtl15CwgWeeksDays::setCheckedDays(const QSet<Qt::DayOfWeek>& days)
{
    // Each box that really changes emits signalChanged at once, so a listener may read a
    // half-applied set during the loop.
    for (auto it = m_days.constBegin(); it != m_days.constEnd(); ++it)
        it.value()->setChecked(days.contains(dayOfWeek(it.key())));
}

void Vtl15CwgWeeksDays::retranslateDays()
{
    for (auto it = m_days.constBegin(); it != m_days.constEnd(); ++it)
        it.value()->setText(Vtl15CetfTariffFormater::dayName(dayOfWeek(it.key())));
}

void Vtl15CwgWeeksDays::slotChanged()
{
    emit signalChanged();
}

} // namespace Vtl15
