#include "Vtl15CssR26msMinMax_EventLoggingMax.h"

#include "R26MinMaxImages.h"
#include "RecordGuard.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CssR26msGroup_EventLogging.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr R26MinMaxLayout kLayout{r26GroupWordCodec<Vtl15CssR26msGroup_EventLogging>(), true,
                                  R26MinimumOnRead::Zero};
static_assert(r26MinMaxSizeBytes(kLayout) == Vtl15CssR26msMinMax_EventLoggingMax::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msMinMax_EventLoggingMax::Vtl15CssR26msMinMax_EventLoggingMax(Vtl15CmsR26MinMax* record)
    : m_record(record)
{
}

Vtl15CssR26msMinMax_EventLoggingMax::~Vtl15CssR26msMinMax_EventLoggingMax() = default;

Status Vtl15CssR26msMinMax_EventLoggingMax::serialize(QByteArray& output)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return writeR26MinMax(kLayout, *m_record, output);
}

Status Vtl15CssR26msMinMax_EventLoggingMax::deserialize(const QByteArray& input)
{
    if (missingRecord(m_record))
        return Status_ArgumentInvalid;
    return readR26MinMax(kLayout, input, *m_record);
}

} // namespace Vtl15
