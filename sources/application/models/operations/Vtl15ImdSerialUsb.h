#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// Descriptor of an analyzer on a USB virtual serial port: the port name is also its path.
class Vtl15ImdSerialUsb : public Vtl15Imd
{
    Q_OBJECT

public:
    // Null texts, Medium_Undefined and a null port name.
    Vtl15ImdSerialUsb() = default;
    // Medium_Usb; the port name becomes the path.
    Vtl15ImdSerialUsb(const QString& name, const QString& serial, const QString& board,
                      const QString& firmware, const QString& module, const QString& portName);
    Vtl15ImdSerialUsb(const Vtl15ImdSerialUsb& other);
    Vtl15ImdSerialUsb& operator=(const Vtl15ImdSerialUsb& other);
    ~Vtl15ImdSerialUsb() override = default;

    // The base's test and a port name.
    bool isValid() const override;
    virtual void clear();

    QString portName() const { return m_portName; }

private:
    QString m_portName;
};

} // namespace Vtl15
