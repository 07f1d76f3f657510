#include "Vtl15CssR26msMemoryAllocation_Entire.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kShareBytes = 2;
constexpr float kTenthsPerPercent = 10.0f;
// Half a tenth, so that truncation rounds to the nearest tenth.
constexpr float kRoundingPercent = 0.05f;

} // namespace

Vtl15CssR26msMemoryAllocation_Entire::Vtl15CssR26msMemoryAllocation_Entire(
    Vtl15CmsR26MemoryAllocation* record)
    : m_record(record)
{
}

Vtl15CssR26msMemoryAllocation_Entire::~Vtl15CssR26msMemoryAllocation_Entire() = default;

Status Vtl15CssR26msMemoryAllocation_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image(kSizeBytes, '\0');
    int offset = 0;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const float tenths = (m_record->share(point) + kRoundingPercent) * kTenthsPerPercent;
        // Out-of-range shares are clamped rather than left to an undefined conversion.
        const quint16 value = tenths <= 0.0f ? 0 : tenths >= 65535.0f ? 65535 : quint16(tenths);
        qToLittleEndian(value, reinterpret_cast<uchar*>(image.data() + offset));
        offset += kShareBytes;
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msMemoryAllocation_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> shares;
    for (int offset = 0; offset < kSizeBytes; offset += kShareBytes)
        shares.append(float(qFromLittleEndian<quint16>(input.constData() + offset))
                      / kTenthsPerPercent);
    Vtl15CmsR26MemoryAllocation read = *m_record;
    if (!read.setShares(shares) || !read.isValid())
        return Status_ArgumentInvalid;
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
