#include "Vtl15CssR26msRegistrationProtection_Entire.h"

#include "Vtl15CssR26msPin_Entire.h"

namespace Vtl15 {

namespace {

constexpr quint8 kSleepModeBit = 0x01;
constexpr quint8 kKeyboardLockBit = 0x02;
constexpr quint8 kThirdFlagBit = 0x04;
constexpr int kKeyboardCodeOffset = 1;
constexpr int kAnalyzerCodeOffset = 4;

} // namespace

Vtl15CssR26msRegistrationProtection_Entire::Vtl15CssR26msRegistrationProtection_Entire(
    Vtl15CmsR26RegistrationProtection* record)
    : m_record(record)
{
}

Vtl15CssR26msRegistrationProtection_Entire::~Vtl15CssR26msRegistrationProtection_Entire() = default;

Status Vtl15CssR26msRegistrationProtection_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    quint8 flags = 0;
    if (m_record->sleepMode())
        flags |= kSleepModeBit;
    if (m_record->keyboardLock())
        flags |= kKeyboardLockBit;
    if (m_record->thirdFlag())
        flags |= kThirdFlagBit;
    Vtl15CmsR26Pin keyboard = m_record->keyboardCode();
    Vtl15CmsR26Pin analyzer = m_record->analyzerCode();
    QByteArray keyboardImage;
    QByteArray analyzerImage;
    Status status = Vtl15CssR26msPin_Entire(&keyboard).serialize(keyboardImage);
    if (status == Status_Ok)
        status = Vtl15CssR26msPin_Entire(&analyzer).serialize(analyzerImage);
    if (status != Status_Ok)
        return status;
    output = QByteArray(1, char(flags)) + keyboardImage + analyzerImage;
    return Status_Ok;
}

Status Vtl15CssR26msRegistrationProtection_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26RegistrationProtection read = *m_record;
    const quint8 flags = quint8(input.at(0));
    read.setSleepMode((flags & kSleepModeBit) != 0);
    read.setKeyboardLock((flags & kKeyboardLockBit) != 0);
    read.setThirdFlag((flags & kThirdFlagBit) != 0);
    Vtl15CmsR26Pin keyboard = read.keyboardCode();
    Status status = Vtl15CssR26msPin_Entire(&keyboard).deserialize(
        input.mid(kKeyboardCodeOffset, Vtl15CssR26msPin_Entire::kSizeBytes));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26Pin analyzer = read.analyzerCode();
    status = Vtl15CssR26msPin_Entire(&analyzer).deserialize(
        input.mid(kAnalyzerCodeOffset, Vtl15CssR26msPin_Entire::kSizeBytes));
    if (status != Status_Ok)
        return status;
    read.setKeyboardCode(keyboard);
    read.setAnalyzerCode(analyzer);
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
