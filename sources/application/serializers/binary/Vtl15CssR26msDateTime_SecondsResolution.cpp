/*
 * Converts a date-time to seven bytes of calendar fields and back, with 1970-01-01 00:00:00
 * standing for a time that is not set. Writing refuses a stamp past the maximum, then chooses
 * between the epoch fields and the real ones; reading passes the raw fields to the date-time's
 * constructor without checking them here.
 */
#include "Vtl15CssR26msDateTime_SecondsResolution.h"

#include "R26ImageFields.h"
#include "RecordGuard.h"
#include "Vtl15CmsDateTime.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {
constexpr int kEpochYear = 1970;
} // namespace

Vtl15CssR26msDateTime_SecondsResolution::Vtl15CssR26msDateTime_SecondsResolution(
    Vtl15CmsDateTime* record)
    : m_record(record)
{
}

Vtl15CssR26msDateTime_SecondsResolution::~Vtl15CssR26msDateTime_SecondsResolution() = default;

Status Vtl15CssR26msDateTime_SecondsResolution::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    const Vtl15CmtDateTime& stamp = *m_record;
    if (stamp > Vtl15CmtDateTime::maximum()) {
        qWarning() << "invalid date time:" << stamp;
        return Status_ArgumentInvalid;
    }
    QByteArray image;
    if (!stamp.isValid()) {
        // The unset time: the epoch, whose fields are written as such.
        appendR26Word(image, quint16(kEpochYear));
        image.append(char(1));
        image.append(char(1));
        // Hour, minute and second. Together with the word and the two bytes above this makes the
        // same seven bytes as the other branch.
        image.append(QByteArray(3, '\0'));
    } else {
        appendR26Word(image, quint16(stamp.year()));
        image.append(char(stamp.month()));
        image.append(char(stamp.day()));
        image.append(char(stamp.hour()));
        image.append(char(stamp.minute()));
        image.append(char(stamp.second()));
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msDateTime_SecondsResolution::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    // Unsigned bytes keep the field values from turning negative. For example E8 07 02 1D 0C 1E 0F
    // gives year 0x07E8 = 2024 and thus 2024-02-29 12:30:15.
    const uchar* bytes = reinterpret_cast<const uchar*>(input.constData());
    *m_record = Vtl15CmsDateTime(qFromLittleEndian<quint16>(bytes), bytes[2], bytes[3], bytes[4],
                                 bytes[5], bytes[6]);
    return Status_Ok;
}

} // namespace Vtl15
