#include "Vtl15CssR35msAnalyzerInfo_Entire.h"

#include "BinaryLogging.h"
#include "ModelFacts.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Text = Vtl15CssR35String2Stream;

constexpr int kMeterNameBytes = 7;
constexpr int kFirmwareVersionBytes = 1;
constexpr int kFirmwareNumberBytes = 4;
constexpr int kHardwareVersionBytes = 1;
constexpr int kSerialNumberBytes = 6;
constexpr int kFirmwarePrefixOffset = 8;
constexpr int kFirmwareNumberOffset = 10;
constexpr int kHardwarePrefixOffset = 14;
constexpr int kHardwareVersionOffset = 16;
constexpr int kSerialNumberOffset = 17;
constexpr char kBlank = ' ';

Status append(QByteArray& output, const QString& text, int width, char fill)
{
    QByteArray field;
    const Status status = Text::writeLatin1(field, text, width, fill);
    if (status != Status_Ok) {
        qWarning() << "unable to write analyzer info text. status:"
                   << qPrintable(statusToString(status));
        return status;
    }
    output.append(field);
    return Status_Ok;
}

} // namespace

Vtl15CssR35msAnalyzerInfo_Entire::Vtl15CssR35msAnalyzerInfo_Entire(Vtl15CmsR35AnalyzerInfo* record)
    : m_record(record)
{
}

Vtl15CssR35msAnalyzerInfo_Entire::~Vtl15CssR35msAnalyzerInfo_Entire() = default;

Status Vtl15CssR35msAnalyzerInfo_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    Status status = append(bytes, m_record->meterName(), kMeterNameBytes, '\0');
    if (status == Status_Ok)
        status = append(bytes, m_record->firmwareVersion(), kFirmwareVersionBytes, kBlank);
    if (status == Status_Ok)
        status = append(bytes, QStringLiteral("FW"), 2, '\0');
    if (status == Status_Ok)
        status = append(bytes, m_record->firmwareVersionNumber(), kFirmwareNumberBytes, '\0');
    if (status == Status_Ok)
        status = append(bytes, QStringLiteral("HW"), 2, '\0');
    if (status == Status_Ok)
        status = append(bytes, m_record->hardwareVersion(), kHardwareVersionBytes, '\0');
    if (status == Status_Ok)
        status = append(bytes, m_record->serialNumber(), kSerialNumberBytes, '\0');
    if (status != Status_Ok)
        return status;
    if (bytes.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << bytes.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msAnalyzerInfo_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes) {
        qWarning() << "invalid size."
                   << "a:" << input.size() << "e:" << kSizeBytes;
        return Status_SizeInvalid;
    }
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString text;
    Text::readLatin1(text, input, 0, kMeterNameBytes, '\0');
    m_record->setMeterName(text);
    Text::readLatin1(text, input, kMeterNameBytes, kFirmwareVersionBytes, kBlank);
    m_record->setFirmwareVersion(text);
    Text::readLatin1(text, input, kFirmwareNumberOffset, kFirmwareNumberBytes, '\0');
    m_record->setFirmwareVersionNumber(text);
    m_record->setHardwareVersionNumber(text);
    if (input.mid(kFirmwarePrefixOffset, 2) != "FW"
        && modelFacts(m_record->meterName()).twoNumberFirmware) {
        Text::readVersion(text, input, kFirmwarePrefixOffset, kFirmwarePrefixOffset + 1, 1, 1);
        m_record->setFirmwareVersionNumber(text);
    }
    const QByteArray hardwarePrefix = input.mid(kHardwarePrefixOffset, 2);
    if (hardwarePrefix != "HW") {
        qCDebug(lcSerializersBinary) << hardwarePrefix << "HW";
        qWarning() << "invalid hardware prefix";
        return Status_ArgumentInvalid;
    }
    Text::readLatin1(text, input, kHardwareVersionOffset, kHardwareVersionBytes, '\0');
    m_record->setHardwareVersion(text);
    Text::readLatin1(text, input, kSerialNumberOffset, kSerialNumberBytes, '\0');
    m_record->setSerialNumber(text);
    return Status_Ok;
}

} // namespace Vtl15
