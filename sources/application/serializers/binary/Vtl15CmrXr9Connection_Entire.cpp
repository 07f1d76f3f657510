/*
 * Joins the codecs of the serial number and the PIN into one 10-byte record, 6 bytes then 4. Both
 * directions work on copies of the two parts taken from the record; writing assigns the output
 * only when both parts succeed, while reading stores each part by itself.
 */
#include "Vtl15CmrXr9Connection_Entire.h"

#include "Vtl15CmrXr9Pin_Entire.h"
#include "Vtl15CmrXr9SerialNumber_Entire.h"
#include "Vtl15CmsXr9Connection.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmrXr9Connection_Entire::Vtl15CmrXr9Connection_Entire(Vtl15CmsXr9Connection* record)
    : m_record(record)
{
}

Vtl15CmrXr9Connection_Entire::~Vtl15CmrXr9Connection_Entire() = default;

bool Vtl15CmrXr9Connection_Entire::isSizeValid(const QByteArray& bytes) const
{
    return bytes.size() == kBytes;
}

Status Vtl15CmrXr9Connection_Entire::serialize(QByteArray& output)
{
    Vtl15CmsXr9SerialNumber serial = m_record->serialNumber();
    Vtl15CmsXr9Pin pin = m_record->pin();
    QByteArray serialBytes;
    QByteArray pinBytes;
    const Status serialStatus = Vtl15CmrXr9SerialNumber_Entire(&serial).serialize(serialBytes);
    if (serialStatus != Status_Ok)
        return serialStatus;
    const Status pinStatus = Vtl15CmrXr9Pin_Entire(&pin).serialize(pinBytes);
    if (pinStatus != Status_Ok)
        return pinStatus;
    output = serialBytes + pinBytes;
    return Status_Ok;
}

Status Vtl15CmrXr9Connection_Entire::deserialize(const QByteArray& input)
{
    if (!isSizeValid(input)) {
        qWarning() << "invalid size"
                   << "e:" << kBytes << "a:" << input.size();
        return Status_SizeInvalid;
    }
    Vtl15CmsXr9SerialNumber serial = m_record->serialNumber();
    Vtl15CmsXr9Pin pin = m_record->pin();
    const Status serialStatus = Vtl15CmrXr9SerialNumber_Entire(&serial).deserialize(
        input.left(Vtl15CmsXr9SerialNumber::kBytes));
    if (serialStatus == Status_Ok)
        m_record->setSerialNumber(serial);
    // The size check above guarantees the serial number its 6 bytes, so a failure comes from the
    // PIN, for instance a letter among its digits; the new serial number is then already stored
    // while the old PIN remains.
    const Status pinStatus =
        Vtl15CmrXr9Pin_Entire(&pin).deserialize(input.mid(Vtl15CmsXr9SerialNumber::kBytes));
    if (pinStatus == Status_Ok)
        m_record->setPin(pin);
    return serialStatus != Status_Ok ? serialStatus : pinStatus;
}

} // namespace Vtl15
