/*
 * Decodes the fixed-offset identity block into an analyzer info, and wraps that decoding for
 * identification files. read checks the size once, then takes the fields in an order where each
 * prefix must match before the fields behind it are stored. readIdentificationFile gets its block
 * decoder as a parameter, so models with their own block codec share one size check, one log line
 * and one all-or-nothing store.
 */
#include "R57IdentityBlock.h"

#include "BinaryLogging.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace R57IdentityBlock {

namespace {

using Text = Vtl15CssR35String2Stream;

// Offsets count from the start of the block; the last one, 30, plus its single byte gives the 31
// bytes of kReadBytes, so a field placed further back needs that limit raised too.
constexpr int kNameOffset = 2;
constexpr int kNameBytes = 7;
constexpr int kVariantOffset = 9;
constexpr int kFirmwarePrefixOffset = 10;
constexpr int kHardwarePrefixOffset = 16;
constexpr int kHardwareVersionOffset = 18;
constexpr int kSerialOffset = 19;
constexpr int kSerialBytes = 6;
constexpr int kMajorOffset = 29;
constexpr int kMinorOffset = 30;

// The variant letter and the suffix it adds to the meter name.
const QString& powerSupplyVariant()
{
    static const QString letter = QStringLiteral("P");
    return letter;
}

const QString& powerSupplySuffix()
{
    static const QString suffix = QStringLiteral("-PS");
    return suffix;
}

} // namespace

Status read(const QByteArray& block, Vtl15CmsR35AnalyzerInfo& info)
{
    if (block.size() < kReadBytes)
        return Status_SizeInvalid;
    QString name;
    Text::readLatin1(name, block, kNameOffset, kNameBytes, '\0');
    QString variant;
    Text::readLatin1(variant, block, kVariantOffset, 1, '\0');
    info.setMeterName(variant == powerSupplyVariant() ? name + powerSupplySuffix() : name);
    // Cleared before the prefix test, so an info that is reused loses its old firmware text even
    // when the block is then refused.
    info.setFirmwareVersion(QString());
    if (block.mid(kFirmwarePrefixOffset, 2) != "FW") {
        qWarning() << "invalid firmware prefix";
        return Status_ArgumentInvalid;
    }
    QString version;
    Text::readVersion(version, block, kMajorOffset, kMinorOffset, 1, 1);
    info.setFirmwareVersionNumber(version);
    const QByteArray hardwarePrefix = block.mid(kHardwarePrefixOffset, 2);
    if (hardwarePrefix != "HW") {
        qCDebug(lcSerializersBinary) << hardwarePrefix << "HW";
        qWarning() << "invalid hardware prefix";
        return Status_ArgumentInvalid;
    }
    QString text;
    Text::readLatin1(text, block, kHardwareVersionOffset, 1, '\0');
    info.setHardwareVersion(text);
    Text::readLatin1(text, block, kSerialOffset, kSerialBytes, '\0');
    info.setSerialNumber(text);
    return Status_Ok;
}

Status readIdentificationFile(const QByteArray& input, Vtl15CmsR35IdentificationFile* file,
                              BlockDecoder decodeBlock)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    // Tested after the size, so a null file with a wrong size reports Status_SizeInvalid.
    if (file == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR35AnalyzerInfo info;
    const Status status = decodeBlock(input, info);
    if (status != Status_Ok) {
        qWarning() << "unable to read identity block. status:"
                   << qPrintable(statusToString(status));
        return status;
    }
    Vtl15CmsR35IdentificationFile decoded;
    decoded.setAnalyzerInfo(info);
    *file = decoded;
    return Status_Ok;
}

} // namespace R57IdentityBlock
} // namespace Vtl15
