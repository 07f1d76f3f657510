/*
 * Carries a link's bytes over the master side of a pseudo-terminal, driven by two socket
 * notifiers. After open() succeeds, the read notifier runs readMaster, while writeBytes queues
 * into m_pending, which writePending empties as far as the terminal takes it. The write notifier
 * is enabled only while bytes are left over.
 */
#include "SimPtyLink.h"

#include "SimulatorLogging.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace Vtl {

namespace {
constexpr int kReadChunkBytes = 4096;
}

SimPtyLink::SimPtyLink(int id, SimPeer* peer, QObject* parent)
    : SimLink(id, peer, parent)
{
}

SimPtyLink::~SimPtyLink()
{
    closeFds();
}

bool SimPtyLink::open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The slave cannot be opened until grantpt and unlockpt have succeeded on the master.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        qWarning("unable to create a pseudo-terminal");
        closeFds();
        return false;
    }
    const char* name = ::ptsname(m_master);
    if (name == nullptr) {
        qWarning("unable to name the pseudo-terminal");
        closeFds();
        return false;
    }
    // ptsname returns static storage that a later call may overwrite, so the path is copied.
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        qWarning("unable to open the pseudo-terminal slave");
        closeFds();
        return false;
    }
    // Raw on both ends: no echo, no line editing, no CR/LF translation of binary frames.
    termios settings{};
    if (::tcgetattr(m_slave, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slave, TCSANOW, &settings);
    }
    if (::tcgetattr(m_master, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_master, TCSANOW, &settings);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &SimPtyLink::readMaster);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    // An idle terminal is nearly always writable, so an enabled notifier would fire without pause.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &SimPtyLink::writePending);
    return true;
}

void SimPtyLink::readMaster()
{
    char buffer[kReadChunkBytes];
    QByteArray bytes;
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, int(n));
            continue;
        }
        // Bytes still waiting after an interrupted read make the notifier fire again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        // End of file or an error such as EIO (no slave side open; the simulator keeps its own,
        // so this means the pair is gone): the link ends.
        if (!bytes.isEmpty())
            bytesReceived(bytes);
        closeFds();
        lost();
        return;
    }
    if (!bytes.isEmpty())
        bytesReceived(bytes);
}

void SimPtyLink::writeBytes(const QByteArray& bytes)
{
    m_pending.append(bytes);
    writePending();
}

void SimPtyLink::writePending()
{
    while (!m_pending.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            // A write may take only a part: of 988 bytes with 600 taken, 388 stay at the front for
            // the next round.
            m_pending.remove(0, int(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        qWarning("unable to write to the pseudo-terminal");
        // Dropping the bytes also switches the write notifier off below, so a lasting error is not
        // retried endlessly.
        m_pending.clear();
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

void SimPtyLink::hangUp()
{
    closeFds();
}

void SimPtyLink::closeFds()
{
    // The notifiers go first, because Qt must not watch a descriptor that is already closed. With
    // both descriptors set to -1 at the end, a second call, such as the destructor's after hangUp,
    // closes nothing.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

} // namespace Vtl
