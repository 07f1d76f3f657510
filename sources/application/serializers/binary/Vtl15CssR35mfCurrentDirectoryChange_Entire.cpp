#include "Vtl15CssR35mfCurrentDirectoryChange_Entire.h"

#include "Vtl15CmfR35CurrentDirectoryChange.h"
#include "Vtl15CssR26mgStringList_FAT32PathEntire.h"

#include <QtCore/QStringList>

namespace Vtl15 {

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
    // One name is a one-element FAT path: the special names stay, any other is padded and cut.
    QStringList path{m_record->name()};
    QByteArray bytes;
    const Status written = Vtl15CssR26mgStringList_FAT32PathEntire(&path).serialize(bytes);
    if (written != Status_Ok)
        return written;
    // A name of characters beyond ASCII takes more than the field's bytes.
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
    QStringList path;
    const Status read = Vtl15CssR26mgStringList_FAT32PathEntire(&path).deserialize(input);
    if (read != Status_Ok)
        return read;
    // The special names come back trimmed; a path's parts make one name.
    m_record->setName(path.join(QString()));
    return Status_Ok;
}

} // namespace Vtl15
