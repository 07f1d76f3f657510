#include "Vtl15CssR35mfFileName_Entire.h"

#include "Vtl15CssR26msFileName_Entire.h"

namespace Vtl15 {

namespace {

constexpr ushort kLastAscii = 0x7F;

bool isAscii(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() > kLastAscii)
            return false;
    }
    return true;
}

} // namespace

Vtl15CssR35mfFileName_Entire::Vtl15CssR35mfFileName_Entire(Vtl15CmsR26FileName* record)
    : m_record(record)
{
}

Vtl15CssR35mfFileName_Entire::~Vtl15CssR35mfFileName_Entire() = default;

Status Vtl15CssR35mfFileName_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (!isAscii(m_record->name()) || !isAscii(m_record->extension()))
        return Status_SizeInvalid;
    return Vtl15CssR26msFileName_Entire(m_record).serialize(output);
}

Status Vtl15CssR35mfFileName_Entire::deserialize(const QByteArray& input)
{
    return Vtl15CssR26msFileName_Entire(m_record).deserialize(input);
}

} // namespace Vtl15
