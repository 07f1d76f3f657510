#include "AnalyzerIdentityRecord.h"

#include "AnalyzerIdentification.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

std::unique_ptr<AnalyzerIdentityRecord>
AnalyzerIdentityRecord::fromDecodedBytes(const QByteArray& decoded)
{
    if (decoded.size() != kSizeBytes)
        return nullptr;
    std::unique_ptr<AnalyzerIdentityRecord> record(new AnalyzerIdentityRecord);
    std::memcpy(record->m_bytes.data(), decoded.constData(), kSizeBytes);
    return record;
}

QByteArray AnalyzerIdentityRecord::bytes() const
{
    return field(0, kSizeBytes);
}

QByteArray AnalyzerIdentityRecord::field(int offset, int size) const
{
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()) + offset, size);
}

QString AnalyzerIdentityRecord::modelNameField() const
{
    return asciiUntilNul(field(kModelOffset, kModelSizeBytes));
}

QString AnalyzerIdentityRecord::serialNumber() const
{
    return asciiUntilNul(field(kSerialOffset, kSerialSizeBytes));
}

quint16 AnalyzerIdentityRecord::gpsResynchronisationThreshold() const
{
    return qFromLittleEndian<quint16>(m_bytes.data() + kGpsThresholdOffset);
}

float AnalyzerIdentityRecord::gpsResynchronisationFactor() const
{
    const quint32 bits = qFromLittleEndian<quint32>(m_bytes.data() + kGpsFactorOffset);
    float factor = 0;
    std::memcpy(&factor, &bits, sizeof factor);
    return factor;
}

} // namespace Vtl15
