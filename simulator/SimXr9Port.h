#pragma once

#include "SimR35Identity.h"
#include "Vtl15CmsXr9State.h"
#include "Vtl15ItgXr9.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QList>

namespace Vtl {

class SimPeer;

// An XR-9 radio receiver inside a fake serial port, for in-process tests: a pseudo-terminal has
// no modem-control lines, and the receiver is switched by DTR. With DTR asserted the receiver is
// in its configuration state and interprets its one-letter commands: "n" lists the analyzers in
// range (7 bytes each: the 6-byte serial number and a blank; one byte 0x00 when none), "s" gives
// the radio link state as one letter of "G_?!IL", "V" (with its CRC-16/XMODEM, low byte first)
// the 16-byte version block with its CRC, "l" plus a 6-byte serial number and a 4-digit PIN
// connects (state G, or I for a wrong PIN, _ for an analyzer not in range; a Linux-based meter,
// which has no access code, takes any PIN; no answer), "u" drops
// the link (no answer). With DTR deasserted (transfer state) the bytes go through the radio link
// to the connected analyzer's peer and its answers come back; after each transfer that reached
// the analyzer (also when it keeps silent) the line status reports the end of the transfer (DCD
// high, DSR and RI low). Single-threaded: the caller's thread; answers are readable at once, the
// second half of a split answer after the next wait for data. The commands are read and answered
// with the program's XR-9 telegrams and record codecs.
class SimXr9Port : public QIODevice
{
    Q_OBJECT

public:
    // One analyzer in radio range: its identity and the peer that plays it (not owned).
    struct Analyzer
    {
        SimR35Identity identity;
        SimPeer* peer = nullptr;
    };

    static constexpr const char* kFirmwareVersion = "1.05";

    explicit SimXr9Port(const QList<Analyzer>& analyzers, QObject* parent = nullptr);
    ~SimXr9Port() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool waitForReadyRead(int msecs) override;

    // The radio carries an analyzer's answer in pieces of at most bytes (0, the default: whole),
    // each after a wait that finds nothing, the pause between two radio pieces.
    void setRadioPieceBytes(int bytes) { m_radioPieceBytes = bytes; }

    // The firmware text of the version block (4 characters).
    void setFirmwareVersion(const QByteArray& firmware) { m_firmware = firmware; }

    // DTR: asserted is the configuration state, deasserted the transfer state.
    void setDataTerminalReady(bool asserted);
    bool isDataTerminalReady() const { return m_dtr; }
    // The line status inputs of the transfer state.
    // Right after a transfer the first look at the lines finds them all low (the receiver has
    // taken the data), then carrier detect reports its end.
    bool carrierDetect() const;
    bool dataSetReady() const { return false; }
    bool ringIndicator() const { return false; }

    // The radio link state letter ('G' connected, '_' none, 'I' access denied).
    char linkState() const { return Vtl15::Vtl15CmsXr9State::kLetters[m_state]; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void configurationBytes();
    // Acts on a received command and fills its answer record.
    void answer(Vtl15::Vtl15ItgXr9& telegram);
    void transferBytes(const QByteArray& bytes);

    QList<Analyzer> m_analyzers;
    int m_connected = -1;
    // A state of Vtl15CmsXr9State.
    int m_state = Vtl15::Vtl15CmsXr9State::State_Disconnected;
    bool m_dtr = true;
    bool m_dcd = false;
    mutable bool m_transferStarting = false;
    QByteArray m_firmware = kFirmwareVersion;
    QByteArray m_commands;
    QByteArray m_readBuffer;
    // The rest of a split answer, readable after the next wait.
    QByteArray m_pendingPiece;
    int m_radioPieceBytes = 0;
    // The radio pieces still to come, and whether the pause before the next one has passed.
    QList<QByteArray> m_radioPieces;
    bool m_pausePassed = false;
};

} // namespace Vtl
