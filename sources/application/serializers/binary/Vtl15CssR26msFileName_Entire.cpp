#include "Vtl15CssR26msFileName_Entire.h"

#include <QtCore/QString>

namespace Vtl15 {

namespace {

constexpr char kPadding = ' ';

QByteArray fixedWidth(const QString& text, int width)
{
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), kPadding));
    return bytes;
}

// The text of a field: its bytes up to the first zero byte, without the space padding.
QString fieldText(const QByteArray& field)
{
    int end = field.indexOf('\0');
    if (end < 0)
        end = field.size();
    int begin = 0;
    while (begin < end && field.at(begin) == kPadding)
        ++begin;
    while (end > begin && field.at(end - 1) == kPadding)
        --end;
    return QString::fromLatin1(field.constData() + begin, end - begin);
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
    output = fixedWidth(m_record->name(), kNameBytes)
        + fixedWidth(m_record->extension(), kExtensionBytes);
    return Status_Ok;
}

Status Vtl15CssR26msFileName_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    m_record->setName(fieldText(input.left(kNameBytes)));
    m_record->setExtension(fieldText(input.mid(kExtensionOffset, kExtensionBytes)));
    return Status_Ok;
}

} // namespace Vtl15
