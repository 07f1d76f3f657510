/*
 * Joins the morning and evening ranges of one month into a single change signal and draws both on
 * a clock on request. Edits travel from either range through slotChanged to signalChanged, and the
 * clock waits for slotPaintClock.
 */
#include "Vtl15CwgOneMonthBillingZone.h"

#include "BillingZoneClock.h"

namespace Vtl15 {

Vtl15CwgOneMonthBillingZone::Vtl15CwgOneMonthBillingZone(QWidget* parent)
    : QFrame(parent)
{
    m_ui.setupUi(this);
    // These pointers exist only after setupUi has created the form's widgets.
    Vtl15CwgTimeFromTo* morning = m_ui.timeFromToMorning;
    Vtl15CwgTimeFromTo* evening = m_ui.timeFromToEvening;
    setWidgets(morning, evening, m_ui.groupBox);
    morning->setKind(0);
    evening->setKind(1);
    connect(morning, &Vtl15CwgTimeFromTo::signalChanged, this,
            &Vtl15CwgOneMonthBillingZone::slotChanged);
    connect(evening, &Vtl15CwgTimeFromTo::signalChanged, this,
            &Vtl15CwgOneMonthBillingZone::slotChanged);
}

QString Vtl15CwgOneMonthBillingZone::daysRangeText() const
{
    return m_ui.daysRange->text();
}

void Vtl15CwgOneMonthBillingZone::slotChanged()
{
    emit signalChanged();
}

void Vtl15CwgOneMonthBillingZone::slotPaintClock()
{
    paintRangesOnClock(m_ui.clock, m_morning, m_evening);
}

void Vtl15CwgOneMonthBillingZone::retranslateUi()
{
    m_ui.retranslateUi(this);
    m_morning->retranslateUi();
    m_evening->retranslateUi();
    // Asked for anew on each retranslation, so both ranges switch to the same time format
    // together.
    const QString format = zoneTimeFormat();
    m_morning->setDisplayFormat(format);
    m_evening->setDisplayFormat(format);
}

} // namespace Vtl15
