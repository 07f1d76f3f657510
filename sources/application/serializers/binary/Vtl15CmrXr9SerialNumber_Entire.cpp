/*
 * Passes the serial number through unchanged, checking only that it has 6 bytes in either
 * direction; the characters themselves are not examined. The connection and device list codecs
 * call it for their serial number parts and hand its failure status on to their callers.
 */
#include "Vtl15CmrXr9SerialNumber_Entire.h"

#include "Vtl15CmsXr9SerialNumber.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmrXr9SerialNumber_Entire::Vtl15CmrXr9SerialNumber_Entire(Vtl15CmsXr9SerialNumber* record)
    : m_record(record)
{
}

Vtl15CmrXr9SerialNumber_Entire::~Vtl15CmrXr9SerialNumber_Entire() = default;

bool Vtl15CmrXr9SerialNumber_Entire::isSizeValid(const QByteArray& bytes) const
{
    return bytes.size() == Vtl15CmsXr9SerialNumber::kBytes;
}

Status Vtl15CmrXr9SerialNumber_Entire::serialize(QByteArray& output)
{
    const QByteArray& number = m_record->number();
    // Tested before output is assigned, so a number of another length leaves output as it was.
    if (number.size() != Vtl15CmsXr9SerialNumber::kBytes) {
        qWarning() << "invalid size."
                   << "e:" << Vtl15CmsXr9SerialNumber::kBytes << "a:" << number.size();
        return Status_SizeInvalid;
    }
    output = number;
    return Status_Ok;
}

Status Vtl15CmrXr9SerialNumber_Entire::deserialize(const QByteArray& input)
{
    if (!isSizeValid(input)) {
        qWarning() << "invalid size."
                   << "e:" << Vtl15CmsXr9SerialNumber::kBytes << "a:" << input.size();
        return Status_SizeInvalid;
    }
    m_record->setNumber(input);
    return Status_Ok;
}

} // namespace Vtl15
