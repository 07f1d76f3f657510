#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// A change of an R35-family analyzer's SIM PIN: the old and the new PIN.
class Vtl15CmsR35SimCardPinChange : public Vtl15ImsR35
{
public:
    Vtl15CmsR35SimCardPinChange() = default;
    Vtl15CmsR35SimCardPinChange(const Vtl15CmsR35SimCardPinChange&) = default;
    Vtl15CmsR35SimCardPinChange& operator=(const Vtl15CmsR35SimCardPinChange&) = default;
    ~Vtl15CmsR35SimCardPinChange() override;

    const QString& oldPin() const { return m_oldPin; }
    void setOldPin(const QString& value) { m_oldPin = value; }
    const QString& newPin() const { return m_newPin; }
    void setNewPin(const QString& value) { m_newPin = value; }

    friend bool operator==(const Vtl15CmsR35SimCardPinChange& a,
                           const Vtl15CmsR35SimCardPinChange& b)
    {
        return a.m_oldPin == b.m_oldPin && a.m_newPin == b.m_newPin;
    }
    friend bool operator!=(const Vtl15CmsR35SimCardPinChange& a,
                           const Vtl15CmsR35SimCardPinChange& b)
    {
        return !(a == b);
    }

private:
    QString m_oldPin;
    QString m_newPin;
};

// Both PINs print as "****".
QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPinChange& record);

} // namespace Vtl15
