#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// The PIN of an R35-family analyzer's SIM card, as entered.
class Vtl15CmsR35SimCardPin : public Vtl15ImsR35
{
public:
    Vtl15CmsR35SimCardPin() = default;
    Vtl15CmsR35SimCardPin(const Vtl15CmsR35SimCardPin&) = default;
    Vtl15CmsR35SimCardPin& operator=(const Vtl15CmsR35SimCardPin&) = default;
    ~Vtl15CmsR35SimCardPin() override;

    const QString& pin() const { return m_pin; }
    void setPin(const QString& value) { m_pin = value; }

    friend bool operator==(const Vtl15CmsR35SimCardPin& a, const Vtl15CmsR35SimCardPin& b)
    {
        return a.m_pin == b.m_pin;
    }
    friend bool operator!=(const Vtl15CmsR35SimCardPin& a, const Vtl15CmsR35SimCardPin& b)
    {
        return !(a == b);
    }

private:
    QString m_pin;
};

// The PIN prints as "****".
QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPin& record);

} // namespace Vtl15
