#include "Vtl15ItcR26Time.h"

#include "Vtl15CssR26msDateTime_SecondsResolution.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kMonthOffset = 2;

// Whether the seven bytes (year, month, day, hour, minute, second) name a real instant.
bool formsDateAndTime(const QByteArray& payload)
{
    const auto* bytes = reinterpret_cast<const uchar*>(payload.constData());
    const QDate date(qFromLittleEndian<quint16>(bytes), bytes[kMonthOffset],
                     bytes[kMonthOffset + 1]);
    const QTime time(bytes[kMonthOffset + 2], bytes[kMonthOffset + 3], bytes[kMonthOffset + 4]);
    return date.isValid() && time.isValid();
}

} // namespace

Vtl15ItcR26Time::Vtl15ItcR26Time()
    : m_record(2008, 1, 1, 0, 0, 0)
{
}

Vtl15ItcR26Time::~Vtl15ItcR26Time() = default;

Status Vtl15ItcR26Time::decodeTime(const QByteArray& payload)
{
    Vtl15CmsDateTime decoded = m_record;
    if (setStatus(Vtl15CssR26msDateTime_SecondsResolution(&decoded).deserialize(payload))
        != Status_Ok)
        return status();
    // A time before 1970 has no record form: it would come back as the null time and could not
    // be written again.
    if (!formsDateAndTime(payload) || decoded.isNull())
        return setStatus(Status_ArgumentInvalid);
    m_record = decoded;
    return status();
}

} // namespace Vtl15
