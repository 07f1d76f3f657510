#include "SimXr9Port.h"

#include "SimPeer.h"
#include "Vtl15CmgR26CrcCalculator.h"

namespace Vtl {

namespace {

constexpr int kSerialBytes = 6;
constexpr int kPinDigits = 4;
constexpr int kConnectBytes = 1 + kSerialBytes + kPinDigits;
constexpr int kVersionRequestBytes = 3;
constexpr int kVersionBlockBytes = 16;
// The radio link of the receiver has its own link id towards the peers.
constexpr int kRadioLink = 900;

// CRC-16/XMODEM, low byte first: the R26 family's calculator is the same checksum.
QByteArray crc(const QByteArray& bytes)
{
    return Vtl15::Vtl15CmgR26CrcCalculator().calculate(bytes);
}

} // namespace

SimXr9Port::SimXr9Port(const QList<Analyzer>& analyzers, QObject* parent)
    : QIODevice(parent)
    , m_analyzers(analyzers)
{
}

SimXr9Port::~SimXr9Port()
{
    if (m_connected >= 0 && m_analyzers[m_connected].peer != nullptr)
        m_analyzers[m_connected].peer->linkLost(kRadioLink);
}

qint64 SimXr9Port::bytesAvailable() const
{
    return m_readBuffer.size() + QIODevice::bytesAvailable();
}

bool SimXr9Port::waitForReadyRead(int)
{
    // The second piece of a split answer comes with the next wait.
    if (m_readBuffer.isEmpty() && !m_pendingPiece.isEmpty())
        m_readBuffer.swap(m_pendingPiece);
    return !m_readBuffer.isEmpty();
}

bool SimXr9Port::carrierDetect() const
{
    if (m_transferStarting) {
        m_transferStarting = false;
        return false;
    }
    return m_dcd;
}

void SimXr9Port::setDataTerminalReady(bool asserted)
{
    m_dtr = asserted;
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
    if (!m_readBuffer.isEmpty())
        emit readyRead();
    return size;
}

void SimXr9Port::configurationBytes()
{
    while (!m_commands.isEmpty()) {
        const char command = m_commands.at(0);
        if (command == 'n') {
            m_commands.remove(0, 1);
            QByteArray list;
            for (const Analyzer& analyzer : m_analyzers)
                list.append(analyzer.identity.serialNumber.toLatin1().leftJustified(kSerialBytes,
                                                                                    '0', true))
                    .append(' ');
            m_readBuffer.append(list.isEmpty() ? QByteArray(1, '\0') : list);
        } else if (command == 's') {
            m_commands.remove(0, 1);
            m_readBuffer.append(m_state);
        } else if (command == 'V') {
            if (m_commands.size() < kVersionRequestBytes)
                return;
            const bool good = m_commands.mid(1, 2) == crc(m_commands.left(1));
            m_commands.remove(0, kVersionRequestBytes);
            if (!good)
                continue;
            QByteArray block = QByteArray("XR-9")
                                   .append(' ')
                                   .append(m_firmware.leftJustified(4, ' ', true))
                                   .append("  ");
            block = block.leftJustified(kVersionBlockBytes, ' ', true);
            m_readBuffer.append(block + crc(block));
        } else if (command == 'l') {
            if (m_commands.size() < kConnectBytes)
                return;
            const QByteArray serial = m_commands.mid(1, kSerialBytes);
            bool ok = false;
            const uint pin = m_commands.mid(1 + kSerialBytes, kPinDigits).toUInt(&ok);
            m_commands.remove(0, kConnectBytes);
            m_state = '_';
            m_connected = -1;
            for (int i = 0; i < m_analyzers.size(); ++i) {
                if (m_analyzers[i].identity.serialNumber.toLatin1() != serial)
                    continue;
                if (ok && pin == m_analyzers[i].identity.pin) {
                    m_connected = i;
                    m_state = 'G';
                } else {
                    m_state = 'I';
                }
            }
        } else if (command == 'u') {
            m_commands.remove(0, 1);
            if (m_connected >= 0 && m_analyzers[m_connected].peer != nullptr)
                m_analyzers[m_connected].peer->linkLost(kRadioLink);
            m_connected = -1;
            m_state = '_';
        } else {
            // Not a command of the receiver: dropped.
            m_commands.remove(0, 1);
        }
    }
}

void SimXr9Port::transferBytes(const QByteArray& bytes)
{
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
        if (reply.split && reply.frame.size() > 1) {
            m_readBuffer.append(reply.frame.left(reply.frame.size() / 2));
            m_pendingPiece = reply.frame.mid(reply.frame.size() / 2);
        } else {
            m_readBuffer.append(reply.frame);
        }
    }
}

} // namespace Vtl
