#pragma once

// What the benchmarks over an imported recording of the simulator's card share: the recorded
// days (a year, or VTL_BENCH_DAYS for the test command's short run), their range, the key the
// card's identity is coded with, and the import through the importer thread as the program runs
// it.

#include "ImportSourceModules.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>

namespace VtlBench {

constexpr int kYearDays = 365;
inline const QDate kFirstDay(2025, 1, 1);

inline QByteArray identityKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

inline void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

inline int recordedDays()
{
    bool ok = false;
    const int days = qEnvironmentVariableIntValue("VTL_BENCH_DAYS", &ok);
    return ok && days > 0 ? days : kYearDays;
}

inline Vtl15::Vtl15CmtDateTimeRange recordingRange(int days)
{
    using Vtl15::Vtl15CmtDateTime;
    return Vtl15::Vtl15CmtDateTimeRange(
        Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(), kFirstDay.day()),
        Vtl15CmtDateTime::fromQDateTime(QDateTime(kFirstDay.addDays(days), QTime(0, 0), Qt::UTC)));
}

inline Vtl15::Status runImport(const QString& source, const QString& archive,
                               const Vtl15::Vtl15CmtDateTimeRange& range)
{
    using Vtl15::Vtl15CeimImporterQThread;
    Vtl15CeimImporterQThread thread(source, archive, range, 0,
                                    Vtl15::importStrategyFactoryForSource);
    // Every notice's permit is handed back at once, as the progress dialog does.
    QObject::connect(
        &thread, &Vtl15CeimImporterQThread::signalProgressError, &thread,
        [](QSharedPointer<QSemaphore> permit, quint64, quint64, QString) { permit->release(); },
        Qt::DirectConnection);
    QObject::connect(
        &thread, &Vtl15CeimImporterQThread::signalProgressInfo, &thread,
        [](QSharedPointer<QSemaphore> permit, quint64, quint64) { permit->release(); },
        Qt::DirectConnection);
    thread.start();
    thread.wait();
    return thread.status();
}

} // namespace VtlBench
