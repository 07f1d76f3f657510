/*
 * Turns the PIN number into fixed-width decimal text and back.
 */
#include "Vtl15CmrXr9Pin_Entire.h"

#include "Vtl15CmsXr9Pin.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmrXr9Pin_Entire::Vtl15CmrXr9Pin_Entire(Vtl15CmsXr9Pin* record)
    : m_record(record)
{
}

Vtl15CmrXr9Pin_Entire::~Vtl15CmrXr9Pin_Entire() = default;

bool Vtl15CmrXr9Pin_Entire::isSizeValid(const QByteArray& bytes) const
{
    return bytes.size() == kBytes;
}

Status Vtl15CmrXr9Pin_Entire::serialize(QByteArray& output)
{
    // Leading zeros fill the width: 42 becomes 0042 and 0 becomes 0000.
    output = QByteArray::number(m_record->pin()).rightJustified(kBytes, '0');
    return Status_Ok;
}

Status Vtl15CmrXr9Pin_Entire::deserialize(const QByteArray& input)
{
    bool ok = false;
    const uint value = input.left(kBytes).toUInt(&ok, 10);
    // A short input such as 12 still parses as a number, so the length is tested as well; bytes
    // after the fourth are ignored.
    if (input.size() < kBytes || !ok) {
        qWarning() << "invalid argument";
        return Status_ArgumentInvalid;
    }
    m_record->setPin(value);
    return Status_Ok;
}

} // namespace Vtl15
