#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

// Baud-rate texts of the media settings. A rate of the serial-port table is written by its name
// ("QSerialPort::Baud9600"); any other rate as "invalid baud rate: <rate>", which these readers
// take back as that rate, so a rate the table lacks is kept instead of turned into 115200.

// The text of one rate.
QString baudRateToText(QSerialPort::BaudRate rate);
// The rate of a text: a table name or the "invalid baud rate:" form of a positive rate. False,
// rate untouched, for any other text.
bool textToBaudRate(const QString& text, QSerialPort::BaudRate* rate);
// The rates joined with ",".
QString baudRatesToText(const QList<QSerialPort::BaudRate>& rates);
// Split at ","; each piece simplified and read as textToBaudRate does; unreadable pieces dropped.
QList<QSerialPort::BaudRate> textToBaudRates(const QString& text);

} // namespace Vtl15
