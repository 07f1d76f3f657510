#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdSerialPort;

// Codec of "SerialPort": the line settings the serial scan remembered per port. Also written on its
// own by the configuration tracker.
class Vtl15CsxpdSerialPort final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdSerialPort(Vtl15CpdSerialPort* serialPort, QDomElement* parent);

    QString tagName() const override;
    // Replaces the list with the items read through the list's add rule (one entry per port name).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdSerialPort* m_serialPort = nullptr;
};

} // namespace Vtl15
