#include "Vtl15CssR26msGroup_CurrentAndThresholdLogging.h"

#include "R26GroupWords.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26msGroup_CurrentAndThresholdLogging::Vtl15CssR26msGroup_CurrentAndThresholdLogging(
    Vtl15CmsR26Group* record)
    : m_record(record)
{
}

Vtl15CssR26msGroup_CurrentAndThresholdLogging::~Vtl15CssR26msGroup_CurrentAndThresholdLogging() =
    default;

Status Vtl15CssR26msGroup_CurrentAndThresholdLogging::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26GroupWord(R26GroupVariant::CurrentAndThresholdLogging, *m_record, output);
}

Status Vtl15CssR26msGroup_CurrentAndThresholdLogging::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26GroupWord(R26GroupVariant::CurrentAndThresholdLogging, input, *m_record);
}

} // namespace Vtl15
