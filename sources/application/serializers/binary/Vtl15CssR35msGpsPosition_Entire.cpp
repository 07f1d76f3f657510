#include "Vtl15CssR35msGpsPosition_Entire.h"

#include "Vtl15CmsR35GpsPosition.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QtEndian>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr float kDegreesPerUnit = 1e-7f;
// 2^31 as a float: the first value above the signed 32-bit range.
constexpr float kUnitsLimit = 2147483648.0f;

bool toUnits(float degrees, qint32& units)
{
    const float quotient = degrees / kDegreesPerUnit;
    const float rounded = roundHalfAway(quotient);
    if (!std::isfinite(rounded) || rounded >= kUnitsLimit || rounded < -kUnitsLimit)
        return false;
    units = qint32(rounded);
    return true;
}

} // namespace

Vtl15CssR35msGpsPosition_Entire::Vtl15CssR35msGpsPosition_Entire(Vtl15CmsR35GpsPosition* record)
    : m_record(record)
{
}

Vtl15CssR35msGpsPosition_Entire::~Vtl15CssR35msGpsPosition_Entire() = default;

Status Vtl15CssR35msGpsPosition_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    qint32 longitude = 0;
    qint32 latitude = 0;
    if (!toUnits(m_record->longitude(), longitude) || !toUnits(m_record->latitude(), latitude))
        return Status_ArgumentInvalid;
    uchar bytes[kSizeBytes];
    qToLittleEndian(longitude, bytes);
    qToLittleEndian(latitude, bytes + 4);
    output = QByteArray(reinterpret_cast<const char*>(bytes), kSizeBytes);
    return Status_Ok;
}

Status Vtl15CssR35msGpsPosition_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    m_record->setLongitude(float(qFromLittleEndian<qint32>(bytes)) * kDegreesPerUnit);
    m_record->setLatitude(float(qFromLittleEndian<qint32>(bytes + 4)) * kDegreesPerUnit);
    return Status_Ok;
}

} // namespace Vtl15
