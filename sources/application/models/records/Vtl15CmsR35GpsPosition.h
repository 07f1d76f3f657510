#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>

class QDebug;

namespace Vtl15 {

// The GPS position an R35-family analyzer reports: latitude and longitude in degrees.
class Vtl15CmsR35GpsPosition : public Vtl15ImsR35
{
public:
    Vtl15CmsR35GpsPosition() = default;
    Vtl15CmsR35GpsPosition(float latitude, float longitude)
        : m_latitude(latitude)
        , m_longitude(longitude)
    {
    }
    Vtl15CmsR35GpsPosition(const Vtl15CmsR35GpsPosition&) = default;
    Vtl15CmsR35GpsPosition& operator=(const Vtl15CmsR35GpsPosition&) = default;
    ~Vtl15CmsR35GpsPosition() override;

    float latitude() const { return m_latitude; }
    void setLatitude(float value) { m_latitude = value; }
    float longitude() const { return m_longitude; }
    void setLongitude(float value) { m_longitude = value; }

    // Coordinate by coordinate; two NaNs are equal.
    friend bool operator==(const Vtl15CmsR35GpsPosition& a, const Vtl15CmsR35GpsPosition& b);
    friend bool operator!=(const Vtl15CmsR35GpsPosition& a, const Vtl15CmsR35GpsPosition& b)
    {
        return !(a == b);
    }

private:
    float m_latitude = 0.0f;
    float m_longitude = 0.0f;
};

// "latitude:" and "longitude:" with the values.
QDebug operator<<(QDebug debug, const Vtl15CmsR35GpsPosition& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35GpsPosition)
