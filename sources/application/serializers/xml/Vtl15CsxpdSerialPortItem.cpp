#include "Vtl15CsxpdSerialPortItem.h"

#include "Vtl15SerialLineTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15Cets.h"
#include "Vtl15CpdSerialPortItem.h"

namespace Vtl15 {
namespace {

const QString kPortName = QStringLiteral("PortName");
const QString kBaudRate = QStringLiteral("BaudRate");
const QString kParity = QStringLiteral("Parity");
const QString kFlowControl = QStringLiteral("FlowControl");
const QString kStopBits = QStringLiteral("StopBits");

} // namespace

Vtl15CsxpdSerialPortItem::Vtl15CsxpdSerialPortItem(Vtl15CpdSerialPortItem* item,
                                                   QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_item(item)
{
}

QString Vtl15CsxpdSerialPortItem::tagName() const
{
    return QStringLiteral("Item");
}

void Vtl15CsxpdSerialPortItem::writeElement(QDomElement& element)
{
    setTextAttribute(element, kPortName, m_item->portName());
    setTextAttribute(element, kBaudRate, baudRateToText(m_item->baudRate()));
    setTextAttribute(element, kParity, Vtl15Cets::parityName(m_item->parity()));
    setTextAttribute(element, kFlowControl, Vtl15Cets::flowControlName(m_item->flowControl()));
    setTextAttribute(element, kStopBits, Vtl15Cets::stopBitsName(m_item->stopBits()));
}

Status Vtl15CsxpdSerialPortItem::readElement(const QDomElement& element)
{
    // A rate the table does not name (written as "invalid baud rate: 921600", or any other text)
    // takes the table's fallback, 115200, and the item is read with the rest of the list.
    QSerialPort::BaudRate baudRate = QSerialPort::Baud115200;
    textToBaudRate(textAttribute(element, kBaudRate), &baudRate);
    // The table's fallbacks: no parity, no flow control, one stop bit.
    const Vtl15CpdSerialPortItem fresh(
        textAttribute(element, kPortName), baudRate,
        Vtl15Cets::parityFromName(textAttribute(element, kParity)),
        Vtl15Cets::flowControlFromName(textAttribute(element, kFlowControl)),
        Vtl15Cets::stopBitsFromName(textAttribute(element, kStopBits)));
    *m_item = fresh;
    return Status_Ok;
}

} // namespace Vtl15
