#pragma once

#include "SimCard.h"
#include "SimFaults.h"
#include "SimR35Identity.h"
#include "SimRecordingCard.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

class QCommandLineParser;

namespace Vtl {

// Everything one run of the simulator plays: the analyzers, where they listen, the faults, the
// card and where tests read the counts.
struct SimOptions
{
    enum Transport : int {
        Transport_Tcp = 0,
        Transport_Pty = 1
    };

    static constexpr quint16 kDefaultTcpPort = 4001;
    static constexpr quint16 kDefaultDiscoveryPort = 4003;

    // One analyzer per entry; every entry gets a link of its own (the next TCP port, or its own
    // pseudo-terminal).
    QList<SimR35Identity> analyzers = {SimR35Identity()};
    Transport transport = Transport_Tcp;
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    // 0 takes a free port (printed where it listens).
    quint16 port = kDefaultTcpPort;
    bool discovery = false;
    quint16 discoveryPort = kDefaultDiscoveryPort;
    // The analyzer state reported in status answers (1 stopped, 2 recording, 4 no card, ...).
    int analyzerState = 1;
    SimFaultPlan faults;
    // The card of the first analyzer; empty for none. It is written at start.
    QString cardFolder;
    quint32 seed = 1;
    QList<SimCard::File> recordings;
    // Whole days of synthetic recording of point 1 from 2026-01-01 on the card (0: none).
    int recordingDays = 0;
    // The mains system the recording's point is connected to (its one-byte code: 3 three-phase
    // with a neutral, 16 the inverters' three-phase system with a neutral) and the built-in norm
    // file it is evaluated against (its NORM.CFG).
    int recordingMains = 3;
    QString recordingNorm = QStringLiteral("en50160_lv_pl.xml");
    // The recording also logs the waveforms of its averaging: an oscillogram at the end of every
    // 10-minute interval.
    bool recordingWaveforms = false;
    // Whether the recording keeps the user's record beside the norm's, or the norm's alone.
    SimRecordingCard::RecordedData recordingData = SimRecordingCard::RecordedData::StandardAndUser;
    // The AES-128 key of the identification file; empty writes none.
    QByteArray identityKey;
    // How long the analyzer stays silent after a firmware update starts (it restarts).
    int firmwareQuietMs = 3000;
    QString counterFile;
    QString registryFile;

    // Adds every option of the command line, --help and --version among them.
    static void addTo(QCommandLineParser& parser);
    // Reads a parsed command line; false with a message for a value that cannot be played.
    static bool read(const QCommandLineParser& parser, SimOptions* options, QString* error);
    // The same for an argument list (the program name first), for tests and the program.
    static bool fromArguments(const QStringList& arguments, SimOptions* options, QString* error);
};

} // namespace Vtl
