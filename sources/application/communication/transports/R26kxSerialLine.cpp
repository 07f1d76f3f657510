/*
 * Works out how long to wait for an answer on the serial line and compares the analyzer's reported
 * line settings with the program's. The wait uses integer arithmetic throughout.
 */
#include "R26kxSerialLine.h"

#include "Vtl15CmtsSettings.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

namespace {

constexpr qint32 kStandardRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr qint32 kFallbackRate = 115200;
// Bit times per byte on the line, times ten: start bit, eight data bits, stop bit and a half bit
// of gap.
constexpr qint64 kTenthBitsPerByte = 105;

// Keeps the divisor in the time-out above zero: the lowest rate, 1200, still gives 114 bytes per
// second, and a rate of 0 becomes 115200.
qint32 countedRate(qint32 baudRate)
{
    for (const qint32 rate : kStandardRates) {
        if (rate == baudRate)
            return rate;
    }
    return kFallbackRate;
}

} // namespace

int r26kxAnswerTimeoutMs(qint32 baudRate, int answerBytes)
{
    // At 9600 baud this is 96000 / 105 = 914 bytes per second: 1000 bytes take 1094 ms, and 100
    // bytes take 109 ms, raised to 300. A negative byte count is treated as 0.
    const qint64 bytesPerSecond = qint64(countedRate(baudRate)) * 10 / kTenthBitsPerByte;
    const qint64 bytes = qMax(0, answerBytes);
    const qint64 timeout = bytes * 1000 / bytesPerSecond;
    return int(qMax<qint64>(kR26kxMinimumAnswerTimeoutMs, timeout));
}

Status r26kxComparePortSettings(const Vtl15CtcR26kxPortSettingsGet& answer,
                                const Vtl15CmtsSettings& settings)
{
    if (answer.operationStatusValue() != Vtl15ItgR26::OperationStatus_Ok)
        return Status_OperationError;
    const Vtl15CmsR26kxPortSettings& line = answer.portSettings();
    // The port name and the packet settings take no part in the match.
    const bool same = line.baudRate() == settings.baudRate() && line.parity() == settings.parity()
        && line.stopBits() == settings.stopBits() && line.flowControl() == settings.flowControl()
        && settings.dataBits() == QSerialPort::Data8;
    return same ? Status_Ok : Status_NoMatch;
}

} // namespace Vtl15
