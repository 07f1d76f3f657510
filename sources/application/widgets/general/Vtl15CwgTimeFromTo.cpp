/*
 * Shows either a fixed heading or a check box above two time edits, depending on the kind, and
 * derives from both whether the times can be edited. User clicks and kind changes run through
 * slotSetEnableTimeEdit, which also announces the change; setRangeEnabled goes round it to stay
 * silent.
 */
#include "Vtl15CwgTimeFromTo.h"

#include "Vtl15CwgTimeEditHalfHourStep.h"

#include <QtCore/QSignalBlocker>

namespace Vtl15 {

Vtl15CwgTimeFromTo::Vtl15CwgTimeFromTo(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);

    applyKind();
    // clicked comes from the user only; setChecked does not raise it.
    connect(m_ui.topEvening, &QCheckBox::clicked, this, &Vtl15CwgTimeFromTo::slotSetEnableTimeEdit);
    connect(m_ui.timeFrom, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeFromTo::signalChanged);
    connect(m_ui.timeTo, &QTimeEdit::timeChanged, this, &Vtl15CwgTimeFromTo::signalChanged);
}

Vtl15CwgTimeFromTo::~Vtl15CwgTimeFromTo() = default;

void Vtl15CwgTimeFromTo::retranslateUi()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwgTimeFromTo::setKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    // This emits signalChanged as well, through slotSetEnableTimeEdit.
    applyKind();
}

void Vtl15CwgTimeFromTo::applyKind()
{
    m_ui.topEvening->setVisible(m_kind != 0);
    m_ui.topMorning->setVisible(m_kind == 0);
    slotSetEnableTimeEdit();
}

void Vtl15CwgTimeFromTo::slotSetEnableTimeEdit()
{
    setTimesReadOnly(m_kind != 0 && !m_ui.topEvening->isChecked());
    emit signalChanged();
}

void Vtl15CwgTimeFromTo::setTimesReadOnly(bool readOnly)
{
    m_ui.timeFrom->setReadOnly(readOnly);
    m_ui.timeTo->setReadOnly(readOnly);
}

QTime Vtl15CwgTimeFromTo::timeFrom() const
{
    return m_ui.timeFrom->time();
}

QTime Vtl15CwgTimeFromTo::timeTo() const
{
    return m_ui.timeTo->time();
}

void Vtl15CwgTimeFromTo::setTimeFrom(const QTime& time)
{
    // The edit rounds down, so 06:45 is kept as 06:30, and signalChanged follows if the value
    // changes.
    m_ui.timeFrom->setTime(time);
}

void Vtl15CwgTimeFromTo::setTimeTo(const QTime& time)
{
    m_ui.timeTo->setTime(time);
}

bool Vtl15CwgTimeFromTo::isRangeEnabled() const
{
    return m_kind == 0 || m_ui.topEvening->isChecked();
}

void Vtl15CwgTimeFromTo::setRangeEnabled(bool enabled)
{
    if (m_kind == 0)
        return;
    // Keeps toggled from reaching anyone connected through rangeSwitch().
    const QSignalBlocker blocker(m_ui.topEvening);
    m_ui.topEvening->setChecked(enabled);
    // Called directly because slotSetEnableTimeEdit would emit signalChanged.
    setTimesReadOnly(!enabled);
}

void Vtl15CwgTimeFromTo::setDisplayFormat(const QString& format)
{
    m_ui.timeFrom->setDisplayFormat(format);
    m_ui.timeTo->setDisplayFormat(format);
}

} // namespace Vtl15
