#pragma once

#include "SimLink.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QString>

#include <memory>

namespace Vtl {

// A pseudo-terminal pair: the simulator holds the master, the application opens the slave as its
// serial port. The slave is put in raw mode and kept open here as well, so that the pair lives
// while the application closes and reopens its side; terminal settings the application makes
// (baud rate, parity) change nothing. A hang-up closes both sides: the application's port then
// reports an error, as an unplugged USB converter does.
class SimPtyLink final : public SimLink
{
    Q_OBJECT

public:
    SimPtyLink(int id, SimPeer* peer, QObject* parent = nullptr);
    ~SimPtyLink() override;

    // Creates the pair; false (with a warning) when the system gives none.
    bool open();
    // "/dev/pts/7"; empty while not open.
    QString slavePath() const { return m_slavePath; }

protected:
    void writeBytes(const QByteArray& bytes) override;
    void hangUp() override;

private:
    void readMaster();
    void writePending();
    void closeFds();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QByteArray m_pending;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
};

} // namespace Vtl
