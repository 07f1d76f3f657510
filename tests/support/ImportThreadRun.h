#pragma once

#include "ImportSourceModules.h"
#include "Vtl15CeimImporterQThread.h"

#include <QtCore/QObject>
#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>

namespace VtlTest {

// What a test asks of an import through the importer thread and wants back of it; null members
// are not filled. Header-only, for tests that link the import and the model catalogue.
struct ImportRun
{
    // Invalid: the whole recording.
    Vtl15::Vtl15CmtDateTimeRange range;
    // 0-based, -1 for a source without points.
    int point = 0;
    // Each notice of invalid data as "text size".
    QStringList* reports = nullptr;
    // The import's log lines.
    QStringList* lines = nullptr;
    // The progress total of the last progress notice.
    quint64* total = nullptr;
    // The bytes done of the last progress notice.
    quint64* done = nullptr;
};

// Imports source into archive through the importer thread with the installed models' strategies
// and waits for the end. The receiver of the notices hands back each one's permit, as the
// progress dialog does.
inline Vtl15::Status runImportThread(const QString& source, const QString& archive,
                                     const ImportRun& run = ImportRun())
{
    using namespace Vtl15;
    QStringList* lines = run.lines;
    Vtl15CeimImporterQThread thread(source, archive, run.range, run.point,
                                    importStrategyFactoryForSource, [lines](const QString& line) {
                                        if (lines)
                                            lines->append(line);
                                    });
    QStringList* reports = run.reports;
    QObject::connect(
        &thread, &Vtl15CeimImporterQThread::signalProgressError, &thread,
        [reports](QSharedPointer<QSemaphore> permit, quint64, quint64 size, QString text) {
            if (reports)
                reports->append(text + ' ' + QString::number(size));
            permit->release();
        },
        Qt::DirectConnection);
    quint64* total = run.total;
    quint64* done = run.done;
    QObject::connect(
        &thread, &Vtl15CeimImporterQThread::signalProgressInfo, &thread,
        [total, done](QSharedPointer<QSemaphore> permit, quint64 bytesTotal, quint64 bytesDone) {
            if (total)
                *total = bytesTotal;
            if (done)
                *done = bytesDone;
            permit->release();
        },
        Qt::DirectConnection);
    thread.start();
    thread.wait();
    return thread.status();
}

} // namespace VtlTest
