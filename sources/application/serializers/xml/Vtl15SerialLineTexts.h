#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// Baud-rate texts of the media settings: the names of the serial-port table
// ("QSerialPort::Baud9600"). A rate the table lacks is written as "invalid baud rate: <rate>"; it
// has no place in the settings' rate type, so that text is never read as a rate.

// The text of one rate.
QString baudRateToText(QSerialPort::BaudRate rate);
// The rate of a table name; false, rate untouched, for any other text.
bool textToBaudRate(const QString& text, QSerialPort::BaudRate* rate);
// The rates joined with ",".
QString baudRatesToText(const QList<QSerialPort::BaudRate>& rates);
// Split at ","; each piece simplified and read as textToBaudRate does; unreadable pieces dropped.
QList<QSerialPort::BaudRate> textToBaudRates(const QString& text);

} // namespace Vtl15
