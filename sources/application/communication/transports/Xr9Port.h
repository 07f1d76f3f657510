#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// The serial port of an XR-9 radio receiver as its driver sees it: bytes, the two output lines
// that switch and reset the receiver (DTR, RTS) and the three input lines through which it
// reports the result of a radio transfer (DCD, DSR, RI). The program's port is a QSerialPort
// (Xr9SerialPort); tests put a simulated receiver behind it. One thread at a time.
class Xr9Port
{
public:
    enum Line : int {
        Line_CarrierDetect = 0x1,
        Line_DataSetReady = 0x2,
        Line_RingIndicator = 0x4
    };

    virtual ~Xr9Port();

    virtual QString portName() const = 0;
    // Opens for reading and writing at 57600 baud, 8 data bits, no parity, one stop bit, no flow
    // control.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    // At most maxSize waiting bytes, without waiting; negative on an error.
    virtual qint64 read(char* data, qint64 maxSize) = 0;
    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual bool waitForReadyRead(int milliseconds) = 0;
    virtual bool waitForBytesWritten(int milliseconds) = 0;
    virtual bool setDataTerminalReady(bool asserted) = 0;
    virtual bool setRequestToSend(bool asserted) = 0;
    // The input lines that are high, as Line flags.
    virtual int lines() const = 0;
    virtual QString errorString() const = 0;

    // Reads and drops every waiting byte.
    void discardInput();
};

} // namespace Vtl15
