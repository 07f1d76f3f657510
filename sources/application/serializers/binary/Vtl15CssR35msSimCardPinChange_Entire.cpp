#include "Vtl15CssR35msSimCardPinChange_Entire.h"

#include "Vtl15CmsR35SimCardPinChange.h"
#include "Vtl15CssR35String2Stream.h"

namespace Vtl15 {

namespace {
using Text = Vtl15CssR35String2Stream;
}

Vtl15CssR35msSimCardPinChange_Entire::Vtl15CssR35msSimCardPinChange_Entire(
    Vtl15CmsR35SimCardPinChange* record)
    : m_record(record)
{
}

Vtl15CssR35msSimCardPinChange_Entire::~Vtl15CssR35msSimCardPinChange_Entire() = default;

Status Vtl15CssR35msSimCardPinChange_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray newPin;
    QByteArray oldPin;
    Status status = Text::writeLatin1(newPin, m_record->newPin(), kPinBytes, '\0');
    if (status == Status_Ok)
        status = Text::writeLatin1(oldPin, m_record->oldPin(), kPinBytes, '\0');
    if (status != Status_Ok)
        return status;
    output = newPin + oldPin;
    return Status_Ok;
}

Status Vtl15CssR35msSimCardPinChange_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString pin;
    Text::readLatin1(pin, input, 0, kPinBytes, '\0');
    m_record->setNewPin(pin);
    Text::readLatin1(pin, input, kPinBytes, kPinBytes, '\0');
    m_record->setOldPin(pin);
    return Status_Ok;
}

} // namespace Vtl15
