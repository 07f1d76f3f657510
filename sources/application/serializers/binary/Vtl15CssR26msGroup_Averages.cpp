#include "Vtl15CssR26msGroup_Averages.h"

#include "R26GroupWords.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msGroup_Averages::Vtl15CssR26msGroup_Averages(Vtl15CmsR26Group* record)
    : m_record(record)
{
}

Vtl15CssR26msGroup_Averages::~Vtl15CssR26msGroup_Averages() = default;

Status Vtl15CssR26msGroup_Averages::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26GroupWord(R26GroupVariant::Averages, *m_record, output);
}

Status Vtl15CssR26msGroup_Averages::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26GroupWord(R26GroupVariant::Averages, input, *m_record);
}

} // namespace Vtl15
