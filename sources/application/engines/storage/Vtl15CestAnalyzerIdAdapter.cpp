#include "Vtl15CestAnalyzerIdAdapter.h"

#include "AnalyzerIdentification.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecAES.h"
#include "Vtl15IestAnalyzerCatalogue.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kLegacyModelOffset = 0;
constexpr int kLegacyModelSizeBytes = 7;
constexpr int kLegacyVariantOffset = 7;
constexpr int kLegacyFirmwareOffset = 8;
constexpr int kLegacyFirmwareSizeBytes = 9;
constexpr int kLegacySerialOffset = 17;
constexpr int kLegacySerialSizeBytes = 6;
constexpr int kLegacyNumericSerialSizeBytes = 4;
constexpr char kLegacyBlankVariant = ' ';

const QString kNumericSerialModel = QStringLiteral("OQT-R26");

// The text of a fixed field; a record too short for the field gives what is there (possibly
// nothing), never a read past its end.
QString legacyText(const QByteArray& decoded, int offset, int size)
{
    return asciiUntilNul(decoded.mid(offset, size));
}

} // namespace

bool Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(QString& name, QString& firmwareVersion,
                                                        QString& serialNumber,
                                                        const QByteArray& bytes,
                                                        const Vtl15IestAnalyzerCatalogue* catalogue)
{
    if (bytes.isEmpty())
        return false;
    QByteArray decoded = bytes;
    const Vtl15CecAES aes(storedAnalyzerKey());
    if (aes.decode(decoded) != Status_Ok)
        return false;

    QString model = legacyText(decoded, kLegacyModelOffset, kLegacyModelSizeBytes);
    if (decoded.size() > kLegacyVariantOffset) {
        const char variant = decoded.at(kLegacyVariantOffset);
        // A NUL variant byte ends the text like any other field.
        if (variant != kLegacyBlankVariant && variant != '\0')
            model += QLatin1Char(variant);
    }
    const QString firmware = legacyText(decoded, kLegacyFirmwareOffset, kLegacyFirmwareSizeBytes);

    QString serial;
    if (model == kNumericSerialModel) {
        if (decoded.size() >= kLegacySerialOffset + kLegacyNumericSerialSizeBytes) {
            const quint32 number = qFromLittleEndian<quint32>(
                reinterpret_cast<const uchar*>(decoded.constData()) + kLegacySerialOffset);
            serial = QString::number(number);
        }
        if (catalogue) {
            const QString refined = catalogue->r26ModelForSerial(serial);
            if (!refined.isEmpty())
                model = refined;
        }
    } else {
        serial = legacyText(decoded, kLegacySerialOffset, kLegacySerialSizeBytes);
    }

    name = model;
    firmwareVersion = firmware;
    serialNumber = serial;
    return true;
}

bool Vtl15CestAnalyzerIdAdapter::readGpsResynchronisation(double& factor, quint16& threshold,
                                                          const QByteArray& bytes)
{
    const std::unique_ptr<AnalyzerIdentityRecord> record = decodeIdentityRecord(bytes);
    if (!record)
        return false;
    factor = double(record->gpsResynchronisationFactor());
    threshold = record->gpsResynchronisationThreshold();
    return true;
}

} // namespace Vtl15
