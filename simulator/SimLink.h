#pragma once

#include "SimReply.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QQueue>
#include <QtCore/QTimer>

namespace Vtl {

class SimPeer;

// One byte link of the simulator (a pseudo-terminal master or an accepted TCP connection): hands
// what arrives to its peer and sends the peer's replies in order, playing their link faults
// (delays, split frames, foreign frames, a dropped link). Lives on the thread of its peer.
class SimLink : public QObject
{
    Q_OBJECT

public:
    // A begun frame with no further byte for this long is dropped.
    static constexpr int kFrameGapMs = 300;
    // The pause between the two pieces of a split answer.
    static constexpr int kSplitPauseMs = 40;
    // The pause between the last answer and the hang-up of a switch to mass-storage mode.
    static constexpr int kHangUpPauseMs = 100;

    // peer must outlive the link.
    SimLink(int id, SimPeer* peer, QObject* parent = nullptr);
    ~SimLink() override;

    int id() const { return m_id; }

signals:
    // The link is gone (dropped by a fault, by the peer or from the far side).
    void closed(int id);
    // A logout asked for mass-storage mode; the link closes once the answer is out.
    void massStorageRequested(int id);

protected:
    // Called by the concrete link with the bytes it read.
    void bytesReceived(const QByteArray& bytes);
    // Called by the concrete link when the far side went away.
    void lost();

    virtual void writeBytes(const QByteArray& bytes) = 0;
    // Ends the link from this side.
    virtual void hangUp() = 0;

private:
    struct Piece
    {
        int delayMs = 0;
        QByteArray bytes;
        bool dropLink = false;
        bool massStorage = false;
    };

    void queueReply(const SimReply& reply);
    void sendNext();
    void endLink();

    int m_id = 0;
    SimPeer* m_peer = nullptr;
    QQueue<Piece> m_pieces;
    QTimer m_gapTimer;
    QTimer m_sendTimer;
    bool m_ended = false;
};

} // namespace Vtl
