/*
 * Turns the settings of one serial port into a Windows device path and an aligned log line, and
 * compares them field by field.
 */
#include "Vtl15CmtsSettings.h"

#include "Vtl15Cets.h"

namespace Vtl15 {

namespace {

// Column widths of the log line, in characters, right-aligned.
constexpr int kBaudRateWidth = 11;
constexpr int kDataBitsWidth = 6;
constexpr int kParityWidth = 9;
constexpr int kStopBitsWidth = 7;
constexpr int kFlowControlWidth = 13;
// Shared by the packet size and the inter-packet delay. Like the other widths it is a minimum: 64
// is padded with two spaces, while 12345 is printed whole and shifts the columns after it.
constexpr int kNumberWidth = 4;

} // namespace

QString Vtl15CmtsSettings::devicePath() const
{
    // Escaped for C++, the prefix is two backslashes, a dot and one backslash. Windows needs it to
    // open ports from COM10 up and accepts it for lower ones too.
    return QStringLiteral("\\\\.\\%1").arg(m_portName);
}

QString Vtl15CmtsSettings::toString() const
{
    // Each arg call fills the lowest marker left, so the calls must keep the order of the columns.
    return QStringLiteral("port: %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8")
        .arg(m_portName)
        .arg(Vtl15Cets::baudRateName(m_baudRate), kBaudRateWidth)
        .arg(Vtl15Cets::dataBitsName(m_dataBits), kDataBitsWidth)
        .arg(Vtl15Cets::parityName(m_parity), kParityWidth)
        .arg(Vtl15Cets::stopBitsName(m_stopBits), kStopBitsWidth)
        .arg(Vtl15Cets::flowControlName(m_flowControl), kFlowControlWidth)
        .arg(m_packetSize, kNumberWidth)
        .arg(m_interPacketDelay, kNumberWidth);
}

bool Vtl15CmtsSettings::operator==(const Vtl15CmtsSettings& other) const
{
    // Port names are compared case-sensitively, so COM3 and com3 count as different settings.
    return m_portName == other.m_portName && m_baudRate == other.m_baudRate
        && m_dataBits == other.m_dataBits && m_parity == other.m_parity
        && m_stopBits == other.m_stopBits && m_flowControl == other.m_flowControl
        && m_packetSize == other.m_packetSize && m_interPacketDelay == other.m_interPacketDelay;
}

} // namespace Vtl15
