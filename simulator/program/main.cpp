// vantrel-simulator: plays analyzers over TCP or pseudo-terminals until SIGINT or SIGTERM;
// SIGUSR1 brings analyzers in mass-storage mode back on their links.

#include "NormTracker.h"
#include "SimLiveFeatures.h"
#include "SimOptions.h"
#include "SimServer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The self-pipe of the signals: the handler only writes the signal's byte, the event loop acts on
// it (SIGINT and SIGTERM stop, SIGUSR1 brings analyzers back from mass-storage mode).
int g_signalPipe[2] = {-1, -1};

void onSignal(int signal)
{
    const char byte = char(signal);
    const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    (void)written;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-simulator"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    Vtl::SimOptions::addTo(parser);
    parser.process(application);
    Vtl::SimOptions options;
    QString error;
    if (!Vtl::SimOptions::read(parser, &options, &error)) {
        std::fprintf(stderr, "vantrel-simulator: %s\n", qPrintable(error));
        return 2;
    }

    // The analyzers know the built-in norms (an empty folder holds no user's copies): the
    // settings of a recording made against a norm take their kind from it, micro-installations
    // or IEEE 519 among them, and with it the layout of the norm's records, as the application
    // reading the card does.
    const QTemporaryDir normFolder;
    Vtl15::NormTracker::instance()->initialise(normFolder.path());
    if (!options.analyzers.isEmpty())
        Vtl::installPlayedLiveFeatures(options.analyzers.first());

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::fprintf(stderr, "vantrel-simulator: no signal pipe\n");
        return 1;
    }
    Vtl::SimServer server(options);
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &application, [&server] {
        char byte = 0;
        if (::read(g_signalPipe[0], &byte, 1) != 1)
            return;
        if (byte == char(SIGUSR1))
            server.leaveMassStorage();
        else
            QCoreApplication::quit();
    });
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGUSR1, &action, nullptr);

    QObject::connect(&server, &Vtl::SimServer::listening, [](const QString& line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    });
    QObject::connect(&server, &Vtl::SimServer::massStorageEntered,
                     [](int analyzer, const QString& folder) {
                         std::printf("mass-storage %d %s\n", analyzer, qPrintable(folder));
                         std::fflush(stdout);
                     });
    if (!server.start())
        return 1;
    const int result = application.exec();
    server.stop();
    std::printf("stopped\n");
    std::fflush(stdout);
    return result;
}
