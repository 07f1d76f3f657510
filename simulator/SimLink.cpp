#include "SimLink.h"

#include "SimPeer.h"
#include "SimulatorLogging.h"

namespace Vtl {

SimLink::SimLink(int id, SimPeer* peer, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_peer(peer)
{
    m_gapTimer.setSingleShot(true);
    m_gapTimer.setInterval(kFrameGapMs);
    connect(&m_gapTimer, &QTimer::timeout, this, [this] { m_peer->gap(m_id); });
    m_sendTimer.setSingleShot(true);
    // A delay fault promises at least its milliseconds; a coarse timer may fire 5 % early.
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, &SimLink::sendNext);
}

SimLink::~SimLink() = default;

void SimLink::bytesReceived(const QByteArray& bytes)
{
    if (m_ended)
        return;
    m_gapTimer.start();
    for (const SimReply& reply : m_peer->receive(m_id, bytes))
        queueReply(reply);
}

void SimLink::queueReply(const SimReply& reply)
{
    if (reply.dropLink) {
        m_pieces.enqueue(Piece{reply.delayMs, QByteArray(), true, false});
    } else if (!reply.silent) {
        int delay = reply.delayMs;
        if (!reply.foreignFrame.isEmpty()) {
            m_pieces.enqueue(Piece{delay, reply.foreignFrame, false, false});
            delay = 0;
        }
        if (reply.split && reply.frame.size() > 1) {
            const int half = reply.frame.size() / 2;
            m_pieces.enqueue(Piece{delay, reply.frame.left(half), false, false});
            m_pieces.enqueue(Piece{kSplitPauseMs, reply.frame.mid(half), false, reply.massStorage});
        } else {
            m_pieces.enqueue(Piece{delay, reply.frame, false, reply.massStorage});
        }
    }
    if (!m_sendTimer.isActive())
        sendNext();
}

void SimLink::sendNext()
{
    while (!m_pieces.isEmpty() && !m_ended) {
        Piece& piece = m_pieces.head();
        if (piece.delayMs > 0) {
            m_sendTimer.start(piece.delayMs);
            piece.delayMs = 0;
            return;
        }
        const Piece next = m_pieces.dequeue();
        if (next.dropLink) {
            qCDebug(lcSimulator) << "link" << m_id << "dropped";
            endLink();
            hangUp();
            return;
        }
        writeBytes(next.bytes);
        if (next.massStorage) {
            // The answer is out; the analyzer leaves the link for mass-storage mode once the far
            // side had time to read it.
            m_pieces.clear();
            emit massStorageRequested(m_id);
            QTimer::singleShot(kHangUpPauseMs, this, [this] {
                endLink();
                hangUp();
            });
            return;
        }
    }
}

void SimLink::lost()
{
    endLink();
}

void SimLink::endLink()
{
    if (m_ended)
        return;
    m_ended = true;
    m_gapTimer.stop();
    m_sendTimer.stop();
    m_pieces.clear();
    m_peer->linkLost(m_id);
    emit closed(m_id);
}

} // namespace Vtl
