#include "Vtl15CwgDateTimeToggle.h"

#include "Vtl15CegDateTimeFormater.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTimeEdit>

namespace Vtl15 {

namespace {

// The display patterns of the date-time formatter: the date and the time of day.
constexpr Vtl15CegDateTimeFormater::DisplayPattern kDatePattern = 14;
constexpr Vtl15CegDateTimeFormater::DisplayPattern kTimePattern = 15;

} // namespace

Vtl15CwgDateTimeToggle::Vtl15CwgDateTimeToggle(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    m_date = m_ui.date;
    m_time = m_ui.time;
    connect(m_date, &QDateEdit::dateChanged, this, &Vtl15CwgDateTimeToggle::slotDataChanged);
    connect(m_time, &QTimeEdit::timeChanged, this, &Vtl15CwgDateTimeToggle::slotTimeChanged);
    retranslateUi();
}

Vtl15CwgDateTimeToggle::~Vtl15CwgDateTimeToggle() = default;

void Vtl15CwgDateTimeToggle::retranslate()
{
    retranslateUi();
}

void Vtl15CwgDateTimeToggle::retranslateUi()
{
    if (m_date == nullptr || m_time == nullptr)
        return;
    m_ui.retranslateUi(this);
    // The form's own formats are only a default: the locale's patterns replace them.
    m_date->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kDatePattern));
    m_time->setDisplayFormat(Vtl15CegDateTimeFormater::formatPattern(kTimePattern));
}

void Vtl15CwgDateTimeToggle::slotDataChanged(const QDate& rDate)
{
    Q_UNUSED(rDate)
    emit signalChanged();
}

void Vtl15CwgDateTimeToggle::slotTimeChanged(const QTime& rTime)
{
    Q_UNUSED(rTime)
    emit signalChanged();
}

void Vtl15CwgDateTimeToggle::setDateTime(const QDateTime& dateTime)
{
    // Both parts are set before either is announced: a listener that reacted to the new date
    // with the old time would see a date-time that was never set (and might correct it).
    const QDate oldDate = m_date->date();
    const QTime oldTime = m_time->time();
    {
        const QSignalBlocker dateBlocker(m_date);
        const QSignalBlocker timeBlocker(m_time);
        m_date->setDate(dateTime.date());
        m_time->setTime(dateTime.time());
    }
    if (m_date->date() != oldDate)
        slotDataChanged(m_date->date());
    if (m_time->time() != oldTime)
        slotTimeChanged(m_time->time());
}

QDateTime Vtl15CwgDateTimeToggle::dateTime() const
{
    return QDateTime(m_date->date(), m_time->time(), Qt::UTC);
}

void Vtl15CwgDateTimeToggle::setEditable(bool editable)
{
    m_date->setReadOnly(!editable);
    m_time->setReadOnly(!editable);
}

bool Vtl15CwgDateTimeToggle::isEditable() const
{
    return !m_date->isReadOnly();
}

} // namespace Vtl15
