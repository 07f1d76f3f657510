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
    // What the user asked the analyzer to take (the PC clock or a chosen time), not the clock as
    // read last: sending that back would leave the analyzer's clock where it was. Without one the
    // record stays empty and nothing is sent.
    const QDateTime wanted = group->sendDateTime().value();
    dateTime = wanted.isValid() ? Vtl15CmsDateTime(Vtl15CmtDateTime::fromQDateTime(wanted))
                                : Vtl15CmsDateTime();
}

} // namespace Vtl15
