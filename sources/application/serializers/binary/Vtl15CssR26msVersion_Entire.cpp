#include "Vtl15CssR26msVersion_Entire.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr char kPadding = ' ';
constexpr int kSerialNumberBytes = 4;

// The UTF-8 form of text, cut or padded with blanks to width bytes.
QByteArray fixedWidth(const QString& text, int width)
{
    QByteArray bytes = text.toUtf8().left(width);
    bytes.append(QByteArray(width - bytes.size(), kPadding));
    return bytes;
}

// The text of a field: its bytes up to the first zero byte, as UTF-8.
QString fieldText(const QByteArray& image, int offset, int width)
{
    QByteArray bytes = image.mid(offset, width);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

} // namespace

Vtl15CssR26msVersion_Entire::Vtl15CssR26msVersion_Entire(Vtl15CmsR26Version* version)
    : m_version(version)
{
}

Vtl15CssR26msVersion_Entire::~Vtl15CssR26msVersion_Entire() = default;

Status Vtl15CssR26msVersion_Entire::serialize(QByteArray& output)
{
    if (m_version == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image;
    image.reserve(kSizeBytes);
    image.append(fixedWidth(m_version->meterName(), kMeterNameBytes));
    image.append(kPadding);
    image.append(fixedWidth(m_version->firmwareVersion(), kFirmwareBytes));
    image.append(fixedWidth(m_version->hardwareVersion(), kHardwareBytes));
    uchar serial[kSerialNumberBytes];
    qToLittleEndian(m_version->serialNumber(), serial);
    image.append(reinterpret_cast<const char*>(serial), kSerialNumberBytes);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msVersion_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_version == nullptr)
        return Status_ArgumentInvalid;

    // Filled in a copy: a text the record refuses makes the whole image invalid, and the caller
    // must not get a record that mixes old and new fields under a success status.
    Vtl15CmsR26Version version = *m_version;
    bool accepted = version.setMeterName(fieldText(input, kMeterNameOffset, kMeterNameBytes));
    accepted =
        version.setFirmwareVersion(fieldText(input, kFirmwareOffset, kFirmwareBytes)) && accepted;
    accepted =
        version.setHardwareVersion(fieldText(input, kHardwareOffset, kHardwareBytes)) && accepted;
    version.setSerialNumber(qFromLittleEndian<quint32>(input.constData() + kSerialNumberOffset));
    if (!accepted)
        return Status_ArgumentInvalid;
    *m_version = version;
    return Status_Ok;
}

} // namespace Vtl15
