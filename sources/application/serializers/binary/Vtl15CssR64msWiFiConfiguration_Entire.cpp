#include "Vtl15CssR64msWiFiConfiguration_Entire.h"

#include "R35GroupBytes.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmsR64WiFiConfiguration.h"
#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

using Text = Vtl15CssR35String2Stream;

// The field widths, in payload order, and the total.
enum Field : int {
    Field_Ssid = 0,
    Field_Key = 1,
    Field_Flags = 2,
    Field_ModuleIp = 3,
    Field_NetMask = 4,
    Field_Gateway = 5,
    Field_Socket = 6,
    Field_Mac = 7,
    Field_Total = 8
};

const Vtl15CmgMap<int, int>& fieldWidths()
{
    static const Vtl15CmgMap<int, int> widths = Vtl15CmgMap<int, int>()
        << qMakePair(int(Field_Ssid), 34) << qMakePair(int(Field_Key), 64)
        << qMakePair(int(Field_Flags), 1) << qMakePair(int(Field_ModuleIp), 4)
        << qMakePair(int(Field_NetMask), 4) << qMakePair(int(Field_Gateway), 4)
        << qMakePair(int(Field_Socket), 2) << qMakePair(int(Field_Mac), 6)
        << qMakePair(int(Field_Total), 119);
    return widths;
}

int width(Field field)
{
    return fieldWidths().value(field);
}

int offsetOf(Field field)
{
    int offset = 0;
    for (int f = Field_Ssid; f < field; ++f)
        offset += width(Field(f));
    return offset;
}

constexpr quint8 kDhcpBit = 0x01;
constexpr quint8 kKeyRefreshBit = 0x02;
constexpr quint8 kAccessPointBit = 0x04;

// The MAC of an analyzer that does not report one.
const QByteArray& defaultMac()
{
    static const QByteArray mac(6, '\0');
    return mac;
}

void appendIpv4(QByteArray& output, const QHostAddress& address)
{
    const quint32 value =
        address.protocol() == QAbstractSocket::IPv4Protocol ? address.toIPv4Address() : 0;
    uchar bytes[4];
    qToBigEndian(value, bytes);
    output.append(reinterpret_cast<const char*>(bytes), 4);
}

QHostAddress ipv4At(const QByteArray& input, int offset)
{
    return QHostAddress(
        qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(input.constData()) + offset));
}

Status writeText(QByteArray& output, const QString& text, Field field)
{
    QByteArray bytes;
    const Status status = Text::writeLatin1(bytes, text, width(field), '\0');
    if (status != Status_Ok) {
        qWarning() << "unable to write Wi-Fi text. status:" << qPrintable(statusToString(status));
        return status;
    }
    output.append(bytes);
    return Status_Ok;
}

} // namespace

Vtl15CssR64msWiFiConfiguration_Entire::Vtl15CssR64msWiFiConfiguration_Entire(
    Vtl15CmsR64WiFiConfiguration* record)
    : m_record(record)
{
}

Vtl15CssR64msWiFiConfiguration_Entire::~Vtl15CssR64msWiFiConfiguration_Entire() = default;

Status Vtl15CssR64msWiFiConfiguration_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = writeText(bytes, m_record->ssid(), Field_Ssid);
    if (status == Status_Ok)
        status = writeText(bytes, m_record->key(), Field_Key);
    if (status != Status_Ok)
        return status;
    quint8 flags = 0;
    if (m_record->dhcpMode())
        flags |= kDhcpBit;
    if (m_record->keyRefresh())
        flags |= kKeyRefreshBit;
    if (m_record->accessPointMode())
        flags |= kAccessPointBit;
    bytes.append(char(flags));
    appendIpv4(bytes, m_record->moduleIp());
    appendIpv4(bytes, m_record->netMask());
    appendIpv4(bytes, m_record->gateway());
    R35GroupBytes::appendUInt16(bytes, m_record->moduleSocket());
    const QByteArray mac = m_record->moduleMac().isNull() ? defaultMac() : m_record->moduleMac();
    if (mac.size() != width(Field_Mac))
        return Status_ArgumentInvalid;
    bytes.append(mac);
    if (bytes.size() != width(Field_Total))
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR64msWiFiConfiguration_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != width(Field_Total))
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString text;
    Text::readLatin1(text, input, offsetOf(Field_Ssid), width(Field_Ssid), '\0');
    m_record->setSsid(text);
    Text::readLatin1(text, input, offsetOf(Field_Key), width(Field_Key), '\0');
    m_record->setKey(text);
    const quint8 flags = quint8(input.at(offsetOf(Field_Flags)));
    m_record->setDhcpMode((flags & kDhcpBit) != 0);
    m_record->setKeyRefresh((flags & kKeyRefreshBit) != 0);
    m_record->setAccessPointMode((flags & kAccessPointBit) != 0);
    m_record->setModuleIp(ipv4At(input, offsetOf(Field_ModuleIp)));
    m_record->setNetMask(ipv4At(input, offsetOf(Field_NetMask)));
    m_record->setGateway(ipv4At(input, offsetOf(Field_Gateway)));
    quint16 port = 0;
    R35GroupBytes::readUInt16(input, offsetOf(Field_Socket), port);
    m_record->setModuleSocket(port);
    const QByteArray mac = input.mid(offsetOf(Field_Mac), width(Field_Mac));
    m_record->setModuleMac(mac == defaultMac() ? QByteArray() : mac);
    return Status_Ok;
}

} // namespace Vtl15
