#pragma once

#include "Xr9Port.h"

#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// The XR-9 receiver's port on a real serial port.
class Xr9SerialPort final : public Xr9Port
{
public:
    explicit Xr9SerialPort(const QString& name);
    ~Xr9SerialPort() override;

    QString portName() const override { return m_port.portName(); }
    bool open() override;
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    qint64 bytesAvailable() const override { return m_port.bytesAvailable(); }
    qint64 read(char* data, qint64 maxSize) override { return m_port.read(data, maxSize); }
    qint64 write(const QByteArray& bytes) override { return m_port.write(bytes); }
    bool waitForReadyRead(int milliseconds) override
    {
        return m_port.waitForReadyRead(milliseconds);
    }
    bool waitForBytesWritten(int milliseconds) override
    {
        return m_port.waitForBytesWritten(milliseconds);
    }
    bool setDataTerminalReady(bool asserted) override
    {
        return m_port.setDataTerminalReady(asserted);
    }
    bool setRequestToSend(bool asserted) override { return m_port.setRequestToSend(asserted); }
    int lines() const override;
    QString errorString() const override { return m_port.errorString(); }

private:
    // The pinout query of QSerialPort is not const.
    mutable QSerialPort m_port;
};

} // namespace Vtl15
