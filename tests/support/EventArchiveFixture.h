#pragma once

#include "EventRecordFields.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVector>

#include <memory>

namespace VtlTest {

// A fresh archive for event entries and the records the event tests write into it: a recording
// of five whole days from 2024-01-01 00:00 UTC, measures "voltage dip on L1" (0, 1, value 1) and
// "frequency" (5, 0, value 0).
struct EventArchiveFixture
{
    static constexpr quint64 kFirstDayNs = 1704067200ull * 1000 * 1000 * 1000;
    static constexpr int kDays = 5;

    QTemporaryDir folder;
    std::unique_ptr<Vtl15::Vtl15CeaArchiverTRVAR20> archive;

    EventArchiveFixture()
        : archive(new Vtl15::Vtl15CeaArchiverTRVAR20)
    {
        archive->create(folder.filePath(QStringLiteral("events.trvar20")), 4);
    }

    static Vtl15::Vtl15CmtDateTime day(int d)
    {
        return Vtl15::Vtl15CmtDateTime(kFirstDayNs + quint64(d) * Vtl15::kEventDayNs);
    }
    static Vtl15::Vtl15CmtDateTime at(int d, quint32 tick)
    {
        return Vtl15::Vtl15CmtDateTime(day(d).nanoseconds() + quint64(tick) * Vtl15::kEventTickNs);
    }
    static Vtl15::Vtl15CmtDateTimeRange recording()
    {
        return Vtl15::Vtl15CmtDateTimeRange(day(0),
                                            Vtl15::Vtl15CmtDateTime(day(kDays).nanoseconds() - 1));
    }
    static QVector<Vtl15::Vtl15CmgValueMacroType> measures()
    {
        return {Vtl15::Vtl15CmgValueMacroType(0, 1, 1), Vtl15::Vtl15CmgValueMacroType(5, 0, 0)};
    }
    // A record of the dip measure (or another), with the given status, missing bits and ticks.
    static Vtl15::Vtl15CmstEventId record(quint8 status, quint32 begin, quint32 end,
                                          bool beginMissing = false, bool endMissing = false,
                                          quint8 type = 0, quint8 channel = 1, quint8 value = 1)
    {
        return Vtl15::Vtl15CmstEventId(0, type, channel, status, beginMissing, endMissing, value,
                                       begin, end, 230.5f, 220.25f);
    }
};

} // namespace VtlTest
