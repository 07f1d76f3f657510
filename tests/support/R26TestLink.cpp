/*
 * Exchanges one R26 telegram at a time over a serial device: the constructor opens the port in raw
 * mode, and process() sends the request and collects bytes until the telegram accepts them or the
 * deadline passes. An empty or unopenable port leaves the descriptor at -1, and process() then
 * returns Status_OpenError.
 */
#include "R26TestLink.h"

#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace VtlTest {

using namespace Vtl15;

R26TestLink::R26TestLink(const QString& port)
{
    if (port.isEmpty())
        return;
    m_fd = ::open(port.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (m_fd < 0)
        return;
    // Raw mode switches off echo and the translation of line ends and control characters, which
    // would alter binary frames.
    termios raw{};
    if (tcgetattr(m_fd, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(m_fd, TCSANOW, &raw);
    }
}

R26TestLink::~R26TestLink()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Status R26TestLink::process(Vtl15ItgR26* telegram)
{
    if (m_fd < 0)
        return Status_OpenError;
    ++m_exchanges;
    // Late bytes of an earlier exchange would otherwise be taken as the start of this answer.
    tcflush(m_fd, TCIFLUSH);
    const QByteArray request = telegram->request();
    int written = 0;
    while (written < request.size()) {
        const ssize_t done =
            ::write(m_fd, request.constData() + written, size_t(request.size() - written));
        if (done <= 0)
            return Status_WriteError;
        written += int(done);
    }
    // One deadline covers the whole answer: bytes that come after 400 ms leave 600 ms for the
    // rest.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    QByteArray answer;
    char bytes[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return Status_TimedOut;
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, int(left)) <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_fd, bytes, sizeof bytes);
        if (count <= 0)
            continue;
        answer.append(bytes, int(count));
        const Status taken = telegram->setAnswer(answer);
        if (taken == Status_Ok)
            break;
        // A size or CRC refusal may just mean that the frame is still incomplete, so reading goes
        // on; another refusal ends the exchange.
        if (taken != Status_SizeInvalid && taken != Status_Analyzer_InvalidCrc_Fake)
            return taken;
    }
    if (telegram->operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok) {
        qWarning().noquote() << "operation status:"
                             << operationStatusName(telegram->operationStatusValue());
        return Status_OperationError;
    }
    return Status_Ok;
}

} // namespace VtlTest
