#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The access code an XR-9 radio connection carries: 0 to 9999 (0 until set). Never logged.
class Vtl15CmsXr9Pin : public Vtl15Ims
{
public:
    static constexpr quint16 kMaximum = 9999;

    quint16 pin() const { return m_pin; }
    // Stores a value up to 9999; a larger one warns "value out of range" and keeps the old one.
    void setPin(quint32 pin);

    friend bool operator==(const Vtl15CmsXr9Pin& a, const Vtl15CmsXr9Pin& b)
    {
        return a.m_pin == b.m_pin;
    }
    friend bool operator!=(const Vtl15CmsXr9Pin& a, const Vtl15CmsXr9Pin& b) { return !(a == b); }

private:
    quint16 m_pin = 0;
};

} // namespace Vtl15
