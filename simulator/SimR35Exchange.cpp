/*
 * Sends a request, then hands the growing answer to the telegram's own parser, whose verdict
 * decides whether to read on. Waiting runs in short slices so that the deadline is checked even
 * while the device stays silent.
 */
#include "SimR35Exchange.h"

#include "Vtl15ItgR35.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QIODevice>

namespace Vtl {

using namespace Vtl15;

namespace {
constexpr int kWaitSliceMs = 20;
}

bool SimR35Exchange::send(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    QElapsedTimer timer;
    timer.start();
    while (device.bytesToWrite() > 0 && timer.elapsed() < kAnswerTimeoutMs)
        device.waitForBytesWritten(kWaitSliceMs);
    return device.bytesToWrite() == 0;
}

QByteArray SimR35Exchange::receive(QIODevice& device, int expected, int timeoutMs)
{
    QByteArray bytes;
    QElapsedTimer timer;
    timer.start();
    while (bytes.size() < expected && timer.elapsed() < timeoutMs) {
        if (device.bytesAvailable() == 0)
            device.waitForReadyRead(kWaitSliceMs);
        // Chunks are appended whole, so the result can be longer than expected.
        bytes.append(device.readAll());
    }
    return bytes;
}

Status SimR35Exchange::exchange(QIODevice& device, Vtl15ItgR35& telegram, int timeoutMs,
                                QByteArray* received)
{
    const QByteArray request = telegram.request();
    if (request.isEmpty() || !send(device, request))
        return Status_WriteError;
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    Status status = Status_TimedOut;
    while (timer.elapsed() < timeoutMs) {
        if (device.bytesAvailable() == 0 && !device.waitForReadyRead(kWaitSliceMs))
            continue;
        answer.append(device.readAll());
        status = telegram.setAnswer(answer);
        if (status != Status_SizeInvalid)
            break;
        // A size error is taken as an answer still growing; with this reset, a partial answer at
        // the deadline is reported as a timeout.
        status = Status_TimedOut;
    }
    // Also filled after a timeout or parse error, but left untouched when the write fails.
    if (received != nullptr)
        *received = answer;
    return status;
}

} // namespace Vtl
