#pragma once

// What the benchmarks over an imported recording of the simulator's card share: the recorded
// days (a year, or VTL_BENCH_DAYS for the test command's short run), their range, the key the
// card's identity is coded with, and the import through the importer thread as the program runs
// it.

#include "ImportSourceModules.h"
#include "ImportedArchiveOverviews.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace VtlBench {

constexpr int kYearDays = 365;
inline const QDate kFirstDay(2025, 1, 1);

inline QByteArray identityKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

inline void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

// The longest the end of a run, or of an import measured, waits for the overviews an import
// left to be written into the home.
constexpr int kOverviewsWrittenMs = 120000;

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

// The import as the user meets it: it ends when the importer thread ends, the overviews of the
// first plots made from its rows as it writes them and held by its last step.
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

// The main of such a benchmark: user folders of the import's scratch files and the plot
// overviews away from the real user's, the card's identity key, the program's models (the
// OQT-R82 with withR82), the recorded point's source and the overviews an import leaves
// installed as the program installs them, then the benchmarks run in an application of the type
// given (a QGuiApplication for one that paints).
template <typename Application = QCoreApplication>
inline int runRecordedDayBenchmarks(int argc, char** argv, bool withR82)
{
    Application app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("TARVOS"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    if (!Vtl15CecCryptoController::setAnalyzerKeyOverride(identityKey()))
        return 1;
    Vtl15::installProgramModels(withR82);
    Vtl15::installRecordedPointSource();
    Vtl15::installImportedArchiveOverviews();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    // The overviews' files are written after each import's end: the home goes only once they
    // are, else their folders are made again after it went and stay in the temp folder.
    if (!Vtl15::waitForImportedArchiveOverviews(kOverviewsWrittenMs)) {
        Vtl15::stopImportedArchiveOverviews(kOverviewsWrittenMs);
        std::fprintf(stderr, "the plot overviews were still being written at the end\n");
        return 1;
    }
    return 0;
}

} // namespace VtlBench
