#include "Vtl15CssR26mmOscillogramGet_Answer.h"

#include "R26OscillogramBlocks.h"
#include "Vtl15CssR26mmOscillogramValues_To128xUChar.h"
#include "Vtl15CssR26mmOscillogramValues_To256xUChar.h"
#include "Vtl15CssR26mmOscillogramValues_To256xUShort.h"

#include <QtCore/QDebug>

#include <memory>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26OscillogramValues;

std::unique_ptr<Vtl15IssR26Serializer> encodingOf(Record* record)
{
    switch (record->frameType()) {
    case Record::FrameType_128xUChar:
        return std::make_unique<Vtl15CssR26mmOscillogramValues_To128xUChar>(record);
    case Record::FrameType_256xUChar:
        return std::make_unique<Vtl15CssR26mmOscillogramValues_To256xUChar>(record);
    case Record::FrameType_256xUShort:
        return std::make_unique<Vtl15CssR26mmOscillogramValues_To256xUShort>(record);
    default: qWarning() << "Value not handled in switch:" << record->frameType(); return nullptr;
    }
}

} // namespace

Vtl15CssR26mmOscillogramGet_Answer::Vtl15CssR26mmOscillogramGet_Answer(Record* record)
    : m_record(record)
{
}

Vtl15CssR26mmOscillogramGet_Answer::~Vtl15CssR26mmOscillogramGet_Answer() = default;

int Vtl15CssR26mmOscillogramGet_Answer::answerBytes(const Record& record, Status& status)
{
    return r26OscillogramAnswerBytes(record, status);
}

Status Vtl15CssR26mmOscillogramGet_Answer::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto encoding = encodingOf(m_record);
    return encoding ? encoding->serialize(output) : Status_ArgumentInvalid;
}

Status Vtl15CssR26mmOscillogramGet_Answer::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const auto encoding = encodingOf(m_record);
    return encoding ? encoding->deserialize(input) : Status_ArgumentInvalid;
}

} // namespace Vtl15
