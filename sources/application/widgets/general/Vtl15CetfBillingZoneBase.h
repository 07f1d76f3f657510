#pragma once

#include "Vtl15CetfTariffsSettings.h"

#include <QtCore/QString>
#include <QtCore/QTime>

class QGroupBox;

namespace Vtl15 {

class Vtl15CwgTimeFromTo;

// The tariff code's access to a billing-zone editor: the four times of the morning and the
// evening range by time type, the evening range's switch and the zone's title. It holds the
// editor's two range editors and its group box, none owned; until the editor hands them over
// every setter does nothing and every getter answers an invalid time, false or an empty text.
class Vtl15CetfBillingZoneBase
{
public:
    using TimeType = Vtl15CetfTariffsSettings::TimeType;

    Vtl15CetfBillingZoneBase() = default;
    Vtl15CetfBillingZoneBase(const Vtl15CetfBillingZoneBase&) = delete;
    Vtl15CetfBillingZoneBase& operator=(const Vtl15CetfBillingZoneBase&) = delete;
    virtual ~Vtl15CetfBillingZoneBase() = default;

    // Keeps the three only when none is null; otherwise nothing changes.
    void setWidgets(Vtl15CwgTimeFromTo* morning, Vtl15CwgTimeFromTo* evening, QGroupBox* groupBox);

    // The time of a time type; invalid for another type or without the range editors.
    QTime time(TimeType type) const;
    // Rounded to the half hour by the range editor.
    void setTime(TimeType type, const QTime& time);

    bool isEveningActive() const;
    virtual void setEveningActive(bool active);

    QString title() const;
    void setTitle(const QString& title);

protected:
    Vtl15CwgTimeFromTo* m_morning = nullptr;
    Vtl15CwgTimeFromTo* m_evening = nullptr;
    QGroupBox* m_groupBox = nullptr;

private:
    Vtl15CwgTimeFromTo* rangeOf(TimeType type) const;
};

} // namespace Vtl15
