/*
 * Maps the serial settings to attributes of one element, with each list joined into a single text.
 * Reading splits the texts again, lets the Vtl15Cets and text helpers turn them into values, and
 * collects everything in a fresh model that replaces the target in one assignment. It reports
 * Status_Ok whatever the texts hold.
 */
#include "Vtl15CsxpdSerial.h"

#include "Vtl15SerialLineTexts.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15Cets.h"
#include "Vtl15CpdSerial.h"

namespace Vtl15 {
namespace {

const QString kActive = QStringLiteral("active");
const QString kPort = QStringLiteral("port");
const QString kBaud = QStringLiteral("baud");
const QString kParity = QStringLiteral("parity");
const QString kStop = QStringLiteral("stop");
const QString kFlow = QStringLiteral("flow");
const QString kTryOthers = QStringLiteral("tryOthers");
// The joins in writeElement and the splits in readElement share this separator, so the two
// directions cannot drift apart.
const QString kSeparator = QStringLiteral(",");

// Pieces of a joined list, the empty ones kept: the table readers drop what they cannot read.
QStringList pieces(const QString& text)
{
    // A text "a,,b" gives three pieces with an empty one in the middle, and an empty text gives
    // one empty piece, not an empty list.
    return text.split(kSeparator, Qt::KeepEmptyParts);
}

} // namespace

Vtl15CsxpdSerial::Vtl15CsxpdSerial(Vtl15CpdSerial* serial, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_serial(serial)
{
}

QString Vtl15CsxpdSerial::tagName() const
{
    return QStringLiteral("Serial");
}

void Vtl15CsxpdSerial::writeElement(QDomElement& element)
{
    setTextAttribute(element, kActive, boolToText(m_serial->isActive()));
    setTextAttribute(element, kPort, m_serial->ports().join(kSeparator));
    setTextAttribute(element, kBaud, baudRatesToText(m_serial->baudRates()));
    setTextAttribute(element, kParity,
                     Vtl15Cets::parityNames(m_serial->parities()).join(kSeparator));
    setTextAttribute(element, kStop,
                     Vtl15Cets::stopBitsNames(m_serial->stopBits()).join(kSeparator));
    setTextAttribute(element, kFlow,
                     Vtl15Cets::flowControlNames(m_serial->flowControls()).join(kSeparator));
    setTextAttribute(element, kTryOthers, boolToText(m_serial->tryOthers()));
}

Status Vtl15CsxpdSerial::readElement(const QDomElement& element)
{
    // Zero-length pieces are separators only; a blank piece is an (empty) port name of its own.
    QStringList ports;
    const QString portText = textAttribute(element, kPort);
    // For example "COM1,, COM2 " yields "COM1" and "COM2": the zero-length piece is skipped and
    // the blanks around the second name are trimmed. "COM1, ,COM2" yields three entries, since the
    // blank piece passes the split and is then simplified to an empty name.
    for (const QString& piece : portText.split(kSeparator, Qt::SkipEmptyParts))
        ports << piece.simplified();

    Vtl15CpdSerial fresh;
    fresh.setPorts(ports);
    fresh.setBaudRates(textToBaudRates(textAttribute(element, kBaud)));
    fresh.setParities(Vtl15Cets::paritiesFromNames(pieces(textAttribute(element, kParity))));
    fresh.setStopBits(Vtl15Cets::stopBitsFromNames(pieces(textAttribute(element, kStop))));
    fresh.setFlowControls(Vtl15Cets::flowControlsFromNames(pieces(textAttribute(element, kFlow))));
    fresh.setTryOthers(textToBool(textAttribute(element, kTryOthers)));
    fresh.setActive(textToBool(textAttribute(element, kActive)));
    *m_serial = fresh;
    return Status_Ok;
}

} // namespace Vtl15
