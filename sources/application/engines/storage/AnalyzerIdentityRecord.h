#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <array>
#include <memory>

namespace Vtl15 {

// The decoded 112-byte identification record of the analyzers that code their identity with AES
// (R57 and R91 families): model name, variant, serial number, firmware version and GPS
// resynchronisation values at fixed places. A plain value; callers hold it through a unique
// pointer.
class AnalyzerIdentityRecord final
{
public:
    static constexpr int kSizeBytes = 112;

    // A record of exactly kSizeBytes decoded bytes; null for any other size.
    static std::unique_ptr<AnalyzerIdentityRecord> fromDecodedBytes(const QByteArray& decoded);

    QByteArray bytes() const;

    // Bytes 2-8 up to the first NUL.
    QString modelNameField() const;
    // Byte 9: 'P' marks the "-PS" variant.
    quint8 variantLetter() const { return m_bytes[kVariantOffset]; }
    // Bytes 19-24 up to the first NUL.
    QString serialNumber() const;
    quint8 firmwareMajor() const { return m_bytes[kFirmwareMajorOffset]; }
    quint8 firmwareMinor() const { return m_bytes[kFirmwareMinorOffset]; }
    // Bytes 42-43, little-endian.
    quint16 gpsResynchronisationThreshold() const;
    // Bytes 44-47, IEEE single precision, little-endian.
    float gpsResynchronisationFactor() const;

private:
    AnalyzerIdentityRecord() = default;

    static constexpr int kModelOffset = 2;
    static constexpr int kModelSizeBytes = 7;
    static constexpr int kVariantOffset = 9;
    static constexpr int kSerialOffset = 19;
    static constexpr int kSerialSizeBytes = 6;
    static constexpr int kFirmwareMajorOffset = 29;
    static constexpr int kFirmwareMinorOffset = 30;
    static constexpr int kGpsThresholdOffset = 42;
    static constexpr int kGpsFactorOffset = 44;

    QByteArray field(int offset, int size) const;

    std::array<quint8, kSizeBytes> m_bytes{};
};

} // namespace Vtl15
