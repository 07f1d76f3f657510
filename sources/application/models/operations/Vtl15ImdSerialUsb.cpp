/*
 * Adds a port name to the base descriptor and makes it part of the validity test, the copies and
 * the reset.
 */
#include "Vtl15ImdSerialUsb.h"

namespace Vtl15 {

// The name is stored twice, as path and as m_portName. A later setPath changes only the path,
// while isValid tests m_portName.
Vtl15ImdSerialUsb::Vtl15ImdSerialUsb(const QString& name, const QString& serial,
                                     const QString& board, const QString& firmware,
                                     const QString& module, const QString& portName)
    : Vtl15Imd(name, serial, board, firmware, module, portName, Medium_Usb)
    , m_portName(portName)
{
}

Vtl15ImdSerialUsb::Vtl15ImdSerialUsb(const Vtl15ImdSerialUsb& other)
    : Vtl15Imd(other)
    , m_portName(other.m_portName)
{
}

Vtl15ImdSerialUsb& Vtl15ImdSerialUsb::operator=(const Vtl15ImdSerialUsb& other)
{
    Vtl15Imd::operator=(other);
    m_portName = other.m_portName;
    return *this;
}

bool Vtl15ImdSerialUsb::isValid() const
{
    return Vtl15Imd::isValid() && !m_portName.isEmpty();
}

void Vtl15ImdSerialUsb::clear()
{
    Vtl15Imd::clear();
    m_portName = QString();
}

} // namespace Vtl15
