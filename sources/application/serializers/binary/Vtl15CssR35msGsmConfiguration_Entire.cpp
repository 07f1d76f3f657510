#include "Vtl15CssR35msGsmConfiguration_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmsR35GsmConfiguration.h"
#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

using Text = Vtl15CssR35String2Stream;
using Protocol = QAbstractSocket::NetworkLayerProtocol;

constexpr int kAddressOffset = 1;
constexpr int kAddressBytes = 16;
constexpr int kApnOffset = 17;
constexpr int kApnBytes = 64;
constexpr int kUsernameOffset = 81;
constexpr int kUsernameBytes = 32;
constexpr quint8 kFamilyBit = 0x01;

const Vtl15CmgMap<Protocol, quint8>& protocolCodes()
{
    static const Vtl15CmgMap<Protocol, quint8> codes = Vtl15CmgMap<Protocol, quint8>()
        << qMakePair(QAbstractSocket::IPv4Protocol, quint8(0))
        << qMakePair(QAbstractSocket::IPv6Protocol, quint8(1));
    return codes;
}

} // namespace

Vtl15CssR35msGsmConfiguration_Entire::Vtl15CssR35msGsmConfiguration_Entire(
    Vtl15CmsR35GsmConfiguration* record)
    : m_record(record)
{
}

Vtl15CssR35msGsmConfiguration_Entire::~Vtl15CssR35msGsmConfiguration_Entire() = default;

Status Vtl15CssR35msGsmConfiguration_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const QHostAddress& address = m_record->address();
    quint8 code = 0;
    if (!codeOf(protocolCodes(), address.protocol(), code))
        return Status_ArgumentInvalid;
    QByteArray bytes(1, char(code));
    QByteArray addressBytes(kAddressBytes, '\0');
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        qToBigEndian(address.toIPv4Address(), addressBytes.data());
    } else {
        const Q_IPV6ADDR ipv6 = address.toIPv6Address();
        addressBytes = QByteArray(reinterpret_cast<const char*>(ipv6.c), kAddressBytes);
    }
    bytes.append(addressBytes);
    QByteArray text;
    Status status = Text::writeUtf8(text, m_record->apn(), kApnBytes);
    if (status != Status_Ok)
        return status;
    bytes.append(text);
    status = Text::writeUtf8(text, m_record->username(), kUsernameBytes);
    if (status != Status_Ok)
        return status;
    bytes.append(text);
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msGsmConfiguration_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Protocol protocol = QAbstractSocket::IPv4Protocol;
    keyOf(protocolCodes(), quint8(input.at(0) & kFamilyBit), protocol);
    const uchar* address = reinterpret_cast<const uchar*>(input.constData()) + kAddressOffset;
    if (protocol == QAbstractSocket::IPv6Protocol)
        m_record->setAddress(QHostAddress(address));
    else
        m_record->setAddress(QHostAddress(qFromBigEndian<quint32>(address)));
    QString text;
    Text::readUtf8(text, input, kApnOffset, kApnBytes);
    m_record->setApn(text);
    Text::readUtf8(text, input, kUsernameOffset, kUsernameBytes);
    m_record->setUsername(text);
    return Status_Ok;
}

} // namespace Vtl15
