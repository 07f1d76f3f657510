/*
 * Plays the receiver's end of a serial link as a QIODevice. Written bytes are routed by the DTR
 * level: configurationBytes() collects them into commands and answers these, transferBytes() hands
 * them to the connected peer. Both put their output in m_readBuffer, where readData() takes it;
 * output held back waits in m_pendingPiece or m_radioPieces until waitForReadyRead() releases it.
 * A connect command has to select an analyzer before transfers reach a peer, and that choice
 * survives DTR changes.
 */
#include "SimXr9Port.h"

#include "ModelFacts.h"
#include "SimPeer.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtcXr9Disconnect.h"
#include "Vtl15CtcXr9ListDevices.h"
#include "Vtl15CtcXr9StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"

#include <memory>

namespace Vtl {

namespace {

constexpr int kSerialBytes = 6;
// The radio link of the receiver has its own link id towards the peers.
constexpr int kRadioLink = 900;

// The receiver's name in its version block.
const char* const kPrefix = "XR-9";

using CommandFactory = std::unique_ptr<Vtl15::Vtl15ItgXr9> (*)();

template <typename Telegram>
std::unique_ptr<Vtl15::Vtl15ItgXr9> make()
{
    return std::make_unique<Telegram>();
}

// The receiver's commands by their letter, read and answered with the program's XR-9 telegrams.
struct CommandRow
{
    char letter;
    CommandFactory factory;
};

// A new command needs a row here and, if it acts or carries simulator data, a branch in answer().
const CommandRow kCommands[] = {
    {'n', &make<Vtl15::Vtl15CtcXr9ListDevices>}, {'s', &make<Vtl15::Vtl15CtcXr9StateGet>},
    {'V', &make<Vtl15::Vtl15CtcXr9VersionGet>},  {'l', &make<Vtl15::Vtl15CtcXr9Connect>},
    {'u', &make<Vtl15::Vtl15CtcXr9Disconnect>},
};

std::unique_ptr<Vtl15::Vtl15ItgXr9> receiverCommand(char letter)
{
    for (const CommandRow& row : kCommands) {
        if (row.letter == letter)
            return row.factory();
    }
    return nullptr;
}

// The six serial-number bytes the receiver keeps of an analyzer.
QByteArray wireSerial(const SimR35Identity& identity)
{
    // Pads on the right and cuts at six: "1234" becomes "123400" and "12345678" becomes "123456".
    // The device list and the connect match both use this form.
    return identity.serialNumber.toLatin1().leftJustified(kSerialBytes, '0', true);
}

} // namespace

SimXr9Port::SimXr9Port(const QList<Analyzer>& analyzers, QObject* parent)
    : QIODevice(parent)
    , m_analyzers(analyzers)
{
}

// The connected peer is called here, so it has to outlive the port.
SimXr9Port::~SimXr9Port()
{
    if (m_connected >= 0 && m_analyzers[m_connected].peer != nullptr)
        m_analyzers[m_connected].peer->linkLost(kRadioLink);
}

qint64 SimXr9Port::bytesAvailable() const
{
    // QIODevice may have read ahead into its own buffer; without the base count those bytes would
    // seem to be gone.
    return m_readBuffer.size() + QIODevice::bytesAvailable();
}

// Never sleeps: the timeout is ignored, and held pieces move up only once m_readBuffer is empty.
// With radio pieces of 4 bytes and a 10-byte frame, 4 bytes are readable at once; after they are
// read, successive waits, with the data read in between, give false, true (4 bytes), false, true
// (2 bytes).
bool SimXr9Port::waitForReadyRead(int)
{
    // The second piece of a split answer comes with the next wait.
    if (m_readBuffer.isEmpty() && !m_pendingPiece.isEmpty())
        m_readBuffer.swap(m_pendingPiece);
    if (m_readBuffer.isEmpty() && !m_radioPieces.isEmpty()) {
        if (!m_pausePassed) {
            m_pausePassed = true;
            return false;
        }
        m_pausePassed = false;
        m_readBuffer = m_radioPieces.takeFirst();
    }
    return !m_readBuffer.isEmpty();
}

bool SimXr9Port::carrierDetect() const
{
    // Looking at the line changes state despite the const: a second call for the same look would
    // already return m_dcd.
    if (m_transferStarting) {
        m_transferStarting = false;
        return false;
    }
    return m_dcd;
}

void SimXr9Port::setDataTerminalReady(bool asserted)
{
    m_dtr = asserted;
    // Drops an incomplete command, even when the level does not change; answers not yet read stay.
    m_commands.clear();
}

qint64 SimXr9Port::readData(char* data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_readBuffer.size());
    memcpy(data, m_readBuffer.constData(), size_t(n));
    m_readBuffer.remove(0, int(n));
    return n;
}

qint64 SimXr9Port::writeData(const char* data, qint64 size)
{
    const QByteArray bytes(data, int(size));
    if (m_dtr) {
        m_commands.append(bytes);
        configurationBytes();
    } else {
        transferBytes(bytes);
    }
    // The signal is emitted inside write(), so a directly connected slot runs before the writer
    // gets its count back.
    if (!m_readBuffer.isEmpty())
        emit readyRead();
    return size;
}

void SimXr9Port::configurationBytes()
{
    while (!m_commands.isEmpty()) {
        const std::unique_ptr<Vtl15::Vtl15ItgXr9> telegram = receiverCommand(m_commands.at(0));
        if (!telegram) {
            // Not a command of the receiver: dropped.
            m_commands.remove(0, 1);
            continue;
        }
        const int size = telegram->requestSize();
        // An incomplete request stays in m_commands until later writes complete it.
        if (m_commands.size() < size)
            return;
        const QByteArray request = m_commands.left(size);
        // Removed before decoding, so that a refused request is passed over instead of being met
        // again by the loop.
        m_commands.remove(0, size);
        // A request the program's codec refuses (a version request with a bad CRC) is not
        // answered.
        if (telegram->setRequest(request) != Vtl15::Status_Ok)
            continue;
        answer(*telegram);
        // Connect and disconnect have no answer on the wire.
        if (telegram->answerSize() > 0)
            m_readBuffer.append(telegram->answer());
    }
}

void SimXr9Port::answer(Vtl15::Vtl15ItgXr9& telegram)
{
    if (auto* list = dynamic_cast<Vtl15::Vtl15CtcXr9ListDevices*>(&telegram)) {
        QList<Vtl15::Vtl15CmsXr9SerialNumber> devices;
        for (const Analyzer& analyzer : m_analyzers) {
            Vtl15::Vtl15CmsXr9SerialNumber serial;
            serial.setNumber(wireSerial(analyzer.identity));
            devices << serial;
        }
        list->deviceList().setDevices(
            devices.mid(0, Vtl15::Vtl15CmsXr9DeviceList::kMaximumDevices));
    } else if (auto* state = dynamic_cast<Vtl15::Vtl15CtcXr9StateGet*>(&telegram)) {
        state->state().setState(m_state);
    } else if (auto* version = dynamic_cast<Vtl15::Vtl15CtcXr9VersionGet*>(&telegram)) {
        version->version().setPrefixText(QString::fromLatin1(kPrefix));
        version->version().setFirmwareVersion(QString::fromLatin1(m_firmware.left(4)));
    } else if (auto* connect = dynamic_cast<Vtl15::Vtl15CtcXr9Connect*>(&telegram)) {
        const Vtl15::Vtl15CmsXr9Connection& target = connect->connection();
        // Starting from disconnected lets a serial number without a match end in that state, with
        // no peer selected.
        m_state = Vtl15::Vtl15CmsXr9State::State_Disconnected;
        m_connected = -1;
        for (int i = 0; i < m_analyzers.size(); ++i) {
            if (wireSerial(m_analyzers[i].identity) != target.serialNumber().number())
                continue;
            // The Linux-based meters have no access code: any PIN opens their radio link.
            const SimR35Identity& identity = m_analyzers[i].identity;
            if (target.pin().pin() == identity.pin || Vtl15::isLinuxMeterModel(identity.model)) {
                m_connected = i;
                m_state = Vtl15::Vtl15CmsXr9State::State_Connected;
            } else {
                m_state = Vtl15::Vtl15CmsXr9State::State_AccessDenied;
            }
        }
    } else if (dynamic_cast<Vtl15::Vtl15CtcXr9Disconnect*>(&telegram)) {
        // m_connected still names the peer here, so the notice has to come before the reset below.
        if (m_connected >= 0 && m_analyzers[m_connected].peer != nullptr)
            m_analyzers[m_connected].peer->linkLost(kRadioLink);
        m_connected = -1;
        m_state = Vtl15::Vtl15CmsXr9State::State_Disconnected;
    }
}

void SimXr9Port::transferBytes(const QByteArray& bytes)
{
    // Set before the early return, so that without a peer carrier detect stays low on the first
    // look and afterwards.
    m_dcd = false;
    m_transferStarting = true;
    if (m_connected < 0 || m_analyzers[m_connected].peer == nullptr)
        return;
    for (const SimReply& reply : m_analyzers[m_connected].peer->receive(kRadioLink, bytes)) {
        if (reply.dropLink)
            continue;
        // The radio transfer reached the analyzer even when it keeps silent.
        m_dcd = true;
        if (reply.silent)
            continue;
        m_readBuffer.append(reply.foreignFrame);
        // A 7-byte frame gives 3 bytes now and 4 after a wait. Splitting takes precedence over
        // radio pieces; a one-byte frame cannot be halved and goes to the branches below.
        if (reply.split && reply.frame.size() > 1) {
            m_readBuffer.append(reply.frame.left(reply.frame.size() / 2));
            m_pendingPiece = reply.frame.mid(reply.frame.size() / 2);
        } else if (m_radioPieceBytes > 0) {
            m_readBuffer.append(reply.frame.left(m_radioPieceBytes));
            for (int at = m_radioPieceBytes; at < reply.frame.size(); at += m_radioPieceBytes)
                m_radioPieces.append(reply.frame.mid(at, m_radioPieceBytes));
        } else {
            m_readBuffer.append(reply.frame);
        }
    }
}

} // namespace Vtl
