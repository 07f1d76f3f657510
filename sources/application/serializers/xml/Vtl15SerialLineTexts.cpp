/*
 * Converts baud rates to and from names by asking the Vtl15Cets table, one at a time or as a
 * comma-separated list. The list reader goes through textToBaudRate for each piece, so both
 * readers accept the same names.
 */
#include "Vtl15SerialLineTexts.h"

#include "Vtl15Cets.h"

#include <QtCore/QStringList>

namespace Vtl15 {
namespace {

const QString kSeparator = QStringLiteral(",");

} // namespace

QString baudRateToText(QSerialPort::BaudRate rate)
{
    return Vtl15Cets::baudRateName(rate);
}

bool textToBaudRate(const QString& text, QSerialPort::BaudRate* rate)
{
    bool found = false;
    const QSerialPort::BaudRate named = Vtl15Cets::baudRateFromName(text, &found);
    if (found)
        *rate = named;
    return found;
}

QString baudRatesToText(const QList<QSerialPort::BaudRate>& rates)
{
    return Vtl15Cets::baudRateNames(rates).join(kSeparator);
}

QList<QSerialPort::BaudRate> textToBaudRates(const QString& text)
{
    QList<QSerialPort::BaudRate> rates;
    const QStringList pieces = text.split(kSeparator, Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        // Only a placeholder: it is appended after textToBaudRate has overwritten it. Order and
        // duplicates are kept.
        QSerialPort::BaudRate rate = QSerialPort::Baud115200;
        if (textToBaudRate(piece.simplified(), &rate))
            rates << rate;
    }
    return rates;
}

} // namespace Vtl15
