// bench-links: vtl_models_catalogue vtl_simulator
// Downloading the recordings of one point into an archive through the program's module, the
// admiral and both commanders: over the simulated analyzer's pseudo-terminal and from its card
// folder read as a card, against a plain copy of the same files in the same run. Reports bytes
// per second (MB/s).

#include "ModelModules.h"
#include "SimThread.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtDateTimeRangeSet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Vtl15;

// Two of these stay below the size that switches to mass storage.
constexpr int kRecordingBytes = 400 * 1024;
constexpr int kWaitMs = 120000;
const QString kModule = QStringLiteral("OQT-R35");

// The simulator, the installed modules and the card, once per run.
struct Bench
{
    QTemporaryDir folder;
    QString card;
    std::unique_ptr<Vtl::SimThread> simulator;
    qint64 pointBytes = 0;
    bool ready = false;

    Bench()
    {
        card = folder.filePath(QStringLiteral("card"));
        const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        qputenv("VTL_VIRTUAL_PORTS", folder.filePath(QStringLiteral("ports")).toUtf8());
        qputenv("VTL_CARD_ROOTS", card.toUtf8());
        Vtl15CecCryptoController::setAnalyzerKeyOverride(key);
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = folder.filePath(QStringLiteral("ports"));
        options.cardFolder = card;
        options.identityKey = key;
        for (int i = 1; i <= 2; ++i) {
            Vtl::SimCard::File file;
            Vtl::SimCard::parseFile(QStringLiteral("POINT1/20260302/260302%1.PQA:%2")
                                        .arg(i, 2, 10, QLatin1Char('0'))
                                        .arg(kRecordingBytes),
                                    &file);
            options.recordings << file;
        }
        simulator = std::make_unique<Vtl::SimThread>(options);
        ready = simulator->start() && installProgramModels(false);
        Vtl15CagUnitsTransfer::instance()->attach();
        const QDir point(QDir(card).filePath(QStringLiteral("POINT1/20260302")));
        for (const QFileInfo& info : point.entryInfoList(QDir::Files))
            pointBytes += info.size();
    }
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

Status run(const Vtl15CmgTask& task)
{
    Status status = Status_Undefined;
    bool done = false;
    const QMetaObject::Connection connection = QObject::connect(
        Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted,
        [&](const Vtl15CmgTask& completed) {
            if (completed.id() == task.id()) {
                status = completed.operation() ? completed.operation()->status() : Status_Undefined;
                done = true;
            }
        });
    Vtl15CagTaskAdmiral::instance()->queueTask(task);
    QDeadlineTimer deadline(kWaitMs);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(connection);
    return status;
}

Vtl15Imd scan(Vtl15Imd::Medium medium)
{
    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    Vtl15Imd found;
    const QMetaObject::Connection connection =
        QObject::connect(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound,
                         [&found](const Vtl15Imd& descriptor) { found = descriptor; });
    commander->scanModule(kModule, medium);
    QDeadlineTimer deadline(10000);
    while (found.serial().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(connection);
    return found;
}

bool connectOn(Vtl15Imd::Medium medium)
{
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (present.isValid()) {
        if (present.medium().medium() == medium)
            return true;
        run(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false)));
    }
    const Vtl15Imd descriptor = scan(medium);
    return run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(descriptor, QVariant(0)), Vtl15CmotUnitConnect()))
        == Status_Ok;
}

Status downloadPoint(const QString& archive)
{
    Vtl15CmdDownloadConfig config;
    config.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1), false);
    Vtl15CmtDateTimeRangeSet ranges;
    ranges.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime::fromDate(2026, 3, 1),
                                     Vtl15CmtDateTime::fromDate(2026, 3, 3)));
    config.setDateTimeRangeSet(ranges);
    config.setDestinationPath(archive);
    return run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                            Vtl15CmoiPointDownload(config)));
}

void downloadOver(benchmark::State& state, Vtl15Imd::Medium medium)
{
    Bench& b = bench();
    if (!b.ready || !connectOn(medium)) {
        state.SkipWithError("no analyzer");
        return;
    }
    const QString archive = b.folder.filePath(QStringLiteral("bench.trvar20"));
    for (auto _ : state) {
        if (downloadPoint(archive) != Status_Ok) {
            state.SkipWithError("download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * b.pointBytes);
}

void downloadOverPty(benchmark::State& state)
{
    downloadOver(state, Vtl15Imd::Medium_Usb);
}
BENCHMARK(downloadOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();

void downloadFromCardFolder(benchmark::State& state)
{
    downloadOver(state, Vtl15Imd::Medium_SDCard);
}
BENCHMARK(downloadFromCardFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same recordings copied file by file: what the disk alone allows.
void plainCopy(benchmark::State& state)
{
    Bench& b = bench();
    const QDir point(QDir(b.card).filePath(QStringLiteral("POINT1/20260302")));
    const QString target = b.folder.filePath(QStringLiteral("copy"));
    QDir().mkpath(target);
    for (auto _ : state) {
        for (const QFileInfo& info : point.entryInfoList(QDir::Files)) {
            const QString copy = QDir(target).filePath(info.fileName());
            QFile::remove(copy);
            QFile::copy(info.filePath(), copy);
        }
    }
    state.SetBytesProcessed(state.iterations() * b.pointBytes);
}
BENCHMARK(plainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Vtl15CagTaskAdmiral::instance()->shutdown();
    if (bench().simulator)
        bench().simulator->stop();
    return 0;
}
