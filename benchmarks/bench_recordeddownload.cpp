// bench-links: vtl_models_catalogue vtl_simulator
// Downloading the recordings of one point into an archive through the program's module, the
// admiral and both commanders: over the simulated analyzer's pseudo-terminal and from its card
// folder read as a card, each against the plain I/O of exactly the download's bytes (every file
// of the point's recorded day) in the same run, timed right before and right after the download
// (the faster of the two), so that both meet the same load. Reports bytes per second (MB/s) and
// "share", the download's bytes/s over its reference's, which is at most 1 where the reference is
// the ceiling it is meant to be. Over the pseudo-terminal the reference is what the protocol
// allows there: every block of those files read by file-read telegrams packed as many to a
// transport container as the program packs them (one container a round trip), written and read
// straight on the port, the blocks written into a plain file. From the card folder it is the
// plain read of the same files in pieces of 1 MiB, written on into one plain file. The round trip of one file-read telegram of one block alone is
// reported too (fileReadRoundTripOverPty).

#include "ModelModules.h"
#include "SimThread.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace Vtl15;

// Two of these stay below the size that switches to mass storage.
constexpr int kRecordingBytes = 400 * 1024;
constexpr int kWaitMs = 120000;
const QString kModule = QStringLiteral("OQT-R35");
// The file-read block of the analyzer's USB link, and how many round trips make the reference.
constexpr int kBlockBytes = 4096;
constexpr int kRoundTrips = 1000;
constexpr int kAnswerWaitMs = 2000;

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

// Waits in an event loop, as the program's GUI thread does, until the admiral reports the task
// or the wait ends.
Status run(const Vtl15CmgTask& task)
{
    Status status = Status_Undefined;
    bool done = false;
    QEventLoop loop;
    const QMetaObject::Connection connection = QObject::connect(
        Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, &loop,
        [&](const Vtl15CmgTask& completed) {
            if (completed.id() == task.id()) {
                status = completed.operation() ? completed.operation()->status() : Status_Undefined;
                done = true;
                loop.quit();
            }
        });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    Vtl15CagTaskAdmiral::instance()->queueTask(task);
    if (!done)
        loop.exec();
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

// The slave side of the simulated analyzer's pseudo-terminal, opened raw, for the reference.
class RawPort
{
public:
    explicit RawPort(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY))
    {
        termios settings{};
        if (m_fd >= 0 && ::tcgetattr(m_fd, &settings) == 0) {
            ::cfmakeraw(&settings);
            ::tcsetattr(m_fd, TCSANOW, &settings);
        }
    }
    ~RawPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawPort(const RawPort&) = delete;
    RawPort& operator=(const RawPort&) = delete;

    bool isOpen() const { return m_fd >= 0; }

    // Writes the request, reads its whole answer frame (the size field says how long) and
    // parses it; false on a write error, a time-out or an answer that does not parse.
    bool exchange(Vtl15ItgR35& telegram)
    {
        const QByteArray request = telegram.request();
        for (int done = 0; done < request.size();) {
            const ssize_t n =
                ::write(m_fd, request.constData() + done, size_t(request.size() - done));
            if (n <= 0)
                return false;
            done += int(n);
        }
        m_answer.clear();
        int expected = Vtl15ItgR35::kHeaderBytes;
        while (m_answer.size() < expected) {
            pollfd readable{m_fd, POLLIN, 0};
            if (::poll(&readable, 1, kAnswerWaitMs) <= 0)
                return false;
            char buffer[65536];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            m_answer.append(buffer, int(n));
            if (m_answer.size() >= 2)
                expected = qMax(expected, int(quint8(m_answer[0]) | quint8(m_answer[1]) << 8));
        }
        return telegram.setAnswer(m_answer) == Status_Ok
            && telegram.errorCode() == Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok;
    }

private:
    int m_fd = -1;
    QByteArray m_answer;
};

bool changeDirectory(RawPort& port, const QString& name)
{
    Vtl15CtfR35CurrentDirectoryChange change;
    change.record().setName(name);
    return port.exchange(change);
}

// The mean round trip in microseconds of one file-read telegram of one block and its answer on
// the analyzer's pseudo-terminal, in a session of its own while the program holds none; 0 when
// the analyzer did not answer. The program's unit, if any, is disconnected first.
double fileReadRoundTripUs()
{
    Bench& b = bench();
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (present.isValid())
        run(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false)));
    RawPort port(b.simulator->endpoint());
    if (!port.isOpen())
        return 0;
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(0));
    if (!port.exchange(login) || !changeDirectory(port, QStringLiteral("POINT1"))
        || !changeDirectory(port, QStringLiteral("20260302")))
        return 0;
    Vtl15CmfR35FileRead record;
    record.setFileName(Vtl15CmsR26FileName(QStringLiteral("26030201"), QStringLiteral("PQA")));
    record.seekInfo().setOffsetAndSize(0, kBlockBytes);
    Vtl15CtfR35FileRead read;
    read.setRecord(record);
    // One untimed exchange checks that the block arrives whole.
    if (!port.exchange(read) || read.record().data().size() != kBlockBytes)
        return 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRoundTrips; ++i) {
        if (!port.exchange(read))
            return 0;
    }
    const double roundTripUs = double(clock.nsecsElapsed()) / 1000.0 / kRoundTrips;
    Vtl15CtsR35ConnectionEnd logout;
    port.exchange(logout);
    return roundTripUs;
}

// The point's recorded files over the analyzer's pseudo-terminal as the protocol allows: every
// block read by file-read telegrams, as many to a transport container as the program packs, one
// container a round trip, each block written on into a plain file beside the download's archive.
// The seconds it took; 0 when the analyzer did not answer or a file did not arrive whole. The
// program's unit, if any, is disconnected first.
double rawPointTransferSeconds()
{
    Bench& b = bench();
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (present.isValid())
        run(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false)));
    RawPort port(b.simulator->endpoint());
    if (!port.isOpen())
        return 0;
    const QDir point(QDir(b.card).filePath(QStringLiteral("POINT1/20260302")));
    const QFileInfoList files = point.entryInfoList(QDir::Files, QDir::Name);
    const int group = Vtl15CcfR35::blocksPerContainer(kBlockBytes);
    const QString copy = b.folder.filePath(QStringLiteral("raw.bin"));
    QElapsedTimer clock;
    clock.start();
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(0));
    if (!port.exchange(login) || !changeDirectory(port, QStringLiteral("POINT1"))
        || !changeDirectory(port, QStringLiteral("20260302")))
        return 0;
    {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        for (const QFileInfo& info : files) {
            const Vtl15CmsR26FileName name(info.completeBaseName(), info.suffix());
            const qint64 blocks = (info.size() + kBlockBytes - 1) / kBlockBytes;
            qint64 received = 0;
            for (qint64 first = 0; first < blocks; first += group) {
                Vtl15CtoR35Transport container;
                for (qint64 block = first; block < qMin(blocks, first + group); ++block) {
                    Vtl15CmfR35FileRead record;
                    record.setFileName(name);
                    record.seekInfo().setOffsetAndSize(quint32(block * kBlockBytes), kBlockBytes);
                    Vtl15CtfR35FileRead read;
                    read.setRecord(record);
                    container.telegramList().append(read);
                }
                if (!port.exchange(container))
                    return 0;
                for (int i = 0; i < container.telegramList().count(); ++i) {
                    const auto* read =
                        dynamic_cast<const Vtl15CtfR35FileRead*>(container.telegramList().at(i));
                    if (!read)
                        return 0;
                    const QByteArray& data = read->record().data();
                    out.write(data);
                    received += data.size();
                }
            }
            if (received != info.size())
                return 0;
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    Vtl15CtsR35ConnectionEnd logout;
    port.exchange(logout);
    QFile::remove(copy);
    return seconds;
}

// The point's recorded files read in pieces of 1 MiB through a plain QFile and written on into
// one new plain file: the plain I/O of the download from the card.
double plainCopySeconds()
{
    Bench& b = bench();
    const QDir point(QDir(b.card).filePath(QStringLiteral("POINT1/20260302")));
    const QString copy = b.folder.filePath(QStringLiteral("copy.bin"));
    QByteArray piece(1 << 20, Qt::Uninitialized);
    QElapsedTimer clock;
    clock.start();
    {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        for (const QFileInfo& info : point.entryInfoList(QDir::Files)) {
            QFile in(info.filePath());
            if (!in.open(QIODevice::ReadOnly))
                return 0;
            for (qint64 n = 0; (n = in.read(piece.data(), piece.size())) > 0;) {
                if (out.write(piece.constData(), n) != n)
                    return 0;
            }
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    QFile::remove(copy);
    return seconds;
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

// The reference alone: one block's payload per round trip, as bytes per second.
void fileReadRoundTripOverPty(benchmark::State& state)
{
    if (!bench().ready) {
        state.SkipWithError("no analyzer");
        return;
    }
    double roundTripUs = 0;
    for (auto _ : state) {
        roundTripUs = fileReadRoundTripUs();
        if (roundTripUs <= 0) {
            state.SkipWithError("no file-read answer");
            break;
        }
    }
    state.counters["round trip us"] = roundTripUs;
    state.counters["block payload MB/s"] = kBlockBytes / roundTripUs;
}
BENCHMARK(fileReadRoundTripOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();

// The download's bytes per microsecond (MB/s), 0 when it did not run.
double downloadOver(benchmark::State& state, Vtl15Imd::Medium medium)
{
    Bench& b = bench();
    if (!b.ready || !connectOn(medium)) {
        state.SkipWithError("no analyzer");
        return 0;
    }
    const QString archive = b.folder.filePath(QStringLiteral("bench.trvar20"));
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        if (downloadPoint(archive) != Status_Ok) {
            state.SkipWithError("download failed");
            return 0;
        }
    }
    const double elapsedUs = double(clock.nsecsElapsed()) / 1000.0;
    state.SetBytesProcessed(state.iterations() * b.pointBytes);
    return elapsedUs > 0 ? double(state.iterations() * b.pointBytes) / elapsedUs : 0;
}

// The download against its reference, the faster of the reference timed right before and right
// after it.
void downloadAgainst(benchmark::State& state, Vtl15Imd::Medium medium, double (*reference)())
{
    const double before = bench().ready ? reference() : 0;
    if (before <= 0) {
        state.SkipWithError("no reference");
        return;
    }
    const double bytesPerUs = downloadOver(state, medium);
    const double after = bytesPerUs > 0 ? reference() : 0;
    if (after <= 0)
        return;
    const double referenceBytesPerUs = double(bench().pointBytes) / (std::min(before, after) * 1e6);
    state.counters["point_MB"] = double(bench().pointBytes) / 1e6;
    state.counters["reference MB/s"] = referenceBytesPerUs;
    state.counters["share"] = bytesPerUs / referenceBytesPerUs;
}

void downloadOverPty(benchmark::State& state)
{
    downloadAgainst(state, Vtl15Imd::Medium_Usb, rawPointTransferSeconds);
}
BENCHMARK(downloadOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();

void downloadFromCardFolder(benchmark::State& state)
{
    downloadAgainst(state, Vtl15Imd::Medium_SDCard, plainCopySeconds);
}
BENCHMARK(downloadFromCardFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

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
