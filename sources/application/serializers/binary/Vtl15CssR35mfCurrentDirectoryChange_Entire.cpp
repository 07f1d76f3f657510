#include "Vtl15CssR35mfCurrentDirectoryChange_Entire.h"

#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15CssR35String2Stream.h"

#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

using Record = Vtl15CmfR35CurrentDirectoryChange;

bool isSpecial(const QString& name)
{
    return name == Record::rootName() || name == Record::parentName()
        || name
        == QString(Vtl15CssR35mfCurrentDirectoryChange_Entire::kSizeBytes, QLatin1Char(' '));
}

} // namespace

Vtl15CssR35mfCurrentDirectoryChange_Entire::Vtl15CssR35mfCurrentDirectoryChange_Entire(
    Vtl15CmfR35CurrentDirectoryChange* record)
    : m_record(record)
{
}

Vtl15CssR35mfCurrentDirectoryChange_Entire::~Vtl15CssR35mfCurrentDirectoryChange_Entire() = default;

Status Vtl15CssR35mfCurrentDirectoryChange_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const QString name = isSpecial(m_record->name())
        ? m_record->name()
        : m_record->name().leftJustified(kSizeBytes, QLatin1Char(' '), true);
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() != kSizeBytes)
        return Status_ArgumentInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mfCurrentDirectoryChange_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QString text;
    Vtl15CssR35String2Stream::readUtf8(text, input);
    if (isSpecial(text)) {
        m_record->setName(text.trimmed());
        return Status_Ok;
    }
    QString name;
    for (const QString& part : text.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        name.append(part.trimmed());
    m_record->setName(name);
    return Status_Ok;
}

} // namespace Vtl15
