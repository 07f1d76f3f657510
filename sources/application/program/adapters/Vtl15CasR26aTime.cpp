#include "Vtl15CasR26aTime.h"

#include "RecordGuard.h"
#include "Vtl15IasSettingsDocuments.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CpsTimeDateTime* Vtl15CasR26aTime::timeDateTime() const
{
    if (missingRecord(documents()))
        return nullptr;
    return &documents()->timeDateTime();
}

void Vtl15CasR26aTime::read(const Vtl15CmsDateTime& dateTime) const
{
    Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    group->setAnalyzerDateTime(dateTime.toQDateTime());
    group->setTimeZone(0);
    group->setDst(false);
}

void Vtl15CasR26aTime::write(Vtl15CmsDateTime& dateTime) const
{
    const Vtl15CpsTimeDateTime* group = timeDateTime();
    if (!group)
        return;
    dateTime = Vtl15CmtDateTime::fromQDateTime(group->analyzerDateTime().value());
}

} // namespace Vtl15
