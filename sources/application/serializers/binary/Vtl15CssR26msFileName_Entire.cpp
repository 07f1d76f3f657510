#include "Vtl15CssR26msFileName_Entire.h"

#include <QtCore/QString>

namespace Vtl15 {

namespace {

constexpr char kPadding = ' ';

constexpr ushort kLastLatin1 = 0xFF;

// Writes text into width bytes at out, one byte per character, cut and padded with spaces.
void putFixedWidth(const QString& text, char* out, int width)
{
    const int count = qMin(text.size(), width);
    for (int i = 0; i < count; ++i) {
        const ushort unit = text.at(i).unicode();
        out[i] = unit <= kLastLatin1 ? char(unit) : '?';
    }
}

// The text of the width bytes at field: up to the first zero byte, without the space padding.
QString fieldText(const char* field, int width)
{
    int end = 0;
    while (end < width && field[end] != '\0')
        ++end;
    int begin = 0;
    while (begin < end && field[begin] == kPadding)
        ++begin;
    while (end > begin && field[end - 1] == kPadding)
        --end;
    return QString::fromLatin1(field + begin, end - begin);
}

} // namespace

Vtl15CssR26msFileName_Entire::Vtl15CssR26msFileName_Entire(Vtl15CmsR26FileName* record)
    : m_record(record)
{
}

Vtl15CssR26msFileName_Entire::~Vtl15CssR26msFileName_Entire() = default;

Status Vtl15CssR26msFileName_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QByteArray image(kSizeBytes, kPadding);
    putFixedWidth(m_record->name(), image.data(), kNameBytes);
    putFixedWidth(m_record->extension(), image.data() + kExtensionOffset, kExtensionBytes);
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msFileName_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setName(fieldText(input.constData(), kNameBytes));
    m_record->setExtension(fieldText(input.constData() + kExtensionOffset, kExtensionBytes));
    return Status_Ok;
}

} // namespace Vtl15
