#include "Vtl15CssR35mfCurrentDirectoryPrint_Entire.h"

#include "BinaryLogging.h"
#include "Vtl15CmfR35CurrentDirectoryPrint.h"

#include <QtCore/QStringList>

namespace Vtl15 {

Vtl15CssR35mfCurrentDirectoryPrint_Entire::Vtl15CssR35mfCurrentDirectoryPrint_Entire(
    Vtl15CmfR35CurrentDirectoryPrint* record)
    : m_record(record)
{
}

Vtl15CssR35mfCurrentDirectoryPrint_Entire::~Vtl15CssR35mfCurrentDirectoryPrint_Entire() = default;

Status Vtl15CssR35mfCurrentDirectoryPrint_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QList<QByteArray> parts;
    for (const QString& part : m_record->path().split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray bytes = part.toLatin1();
        if (bytes.size() > kPartBytes)
            return Status_ArgumentInvalid;
        parts.append(bytes + QByteArray(kPartBytes - bytes.size(), ' '));
    }
    const QByteArray text = parts.isEmpty() ? QByteArray() : [&parts] {
        QByteArray joined = parts.first();
        for (int i = 1; i < parts.size(); ++i)
            joined.append('\\').append(parts.at(i));
        return joined;
    }();
    if (text.size() > kLargestTextBytes) {
        qCDebug(lcSerializersBinary);
        return Status_ArgumentInvalid;
    }
    output = QByteArray(1, char(text.size())) + text;
    return Status_Ok;
}

Status Vtl15CssR35mfCurrentDirectoryPrint_Entire::deserialize(const QByteArray& input)
{
    if (input.isEmpty() || m_record == nullptr)
        return Status_ArgumentInvalid;
    QStringList names;
    for (const QString& part :
         QString::fromLatin1(input.mid(1)).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part.size() > kPartBytes)
            return Status_ArgumentInvalid;
        names.append(part.trimmed());
    }
    m_record->setPath(names.isEmpty() ? QString()
                                      : QLatin1Char('/') + names.join(QLatin1Char('/')));
    return Status_Ok;
}

} // namespace Vtl15
