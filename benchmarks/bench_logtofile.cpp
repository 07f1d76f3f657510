// bench-links: vtl_agents_core
// Lines per second written to the application's log file while it is full (1 MiB), as during a
// long import: the log's own writer, which appends and trims with headroom, against the rewrite
// of the whole file for every line (read, drop the oldest lines, write a temporary file, rename)
// as the reference. Both report lines/s.

#include "LogToFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QByteArray kLine(100, 'x');

QString fullLog(const QTemporaryDir& dir)
{
    const QString path = dir.path() + QStringLiteral("/log.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    while (file.size() + kLine.size() + 1 <= Vtl15::LogToFile::kLimitBytes)
        file.write(kLine + '\n');
    return path;
}

// The rewrite of the whole file for every line.
void rewriteEveryLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    qint64 size = file.size();
    while (size > Vtl15::LogToFile::kLimitBytes) {
        const QByteArray dropped = file.readLine();
        if (dropped.isEmpty())
            break;
        size -= dropped.size() - 1;
    }
    const QByteArray rest = file.readAll();
    file.close();
    const QString temporary = path + QStringLiteral(".tmp");
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(rest);
    out.write(line + '\n');
    out.close();
    QFile::remove(path);
    QFile::rename(temporary, path);
}

void BM_LogWriter(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fullLog(dir);
    const QString line = QString::fromLatin1(kLine);
    for (auto _ : state)
        Vtl15::LogToFile::append(path, line);
    state.counters["lines/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogWriter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RewriteEveryLine(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fullLog(dir);
    for (auto _ : state)
        rewriteEveryLine(path, kLine);
    state.counters["lines/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RewriteEveryLine)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
