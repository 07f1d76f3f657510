#pragma once

#include "Vtl15Status.h"

#include <QtSerialPort/QSerialPort>

namespace Vtl15 {

class Vtl15CmtsSettings;
class Vtl15CtcR26kxPortSettingsGet;

// The least time an R26kx RS-232 exchange waits for an answer.
constexpr int kR26kxMinimumAnswerTimeoutMs = 300;

// How long an answer of answerBytes takes on the R26kx RS-232 line at baudRate: a byte costs 10.5
// bit times (the bytes per second rounded down), at least kR26kxMinimumAnswerTimeoutMs. A rate
// that is none of QSerialPort's standard rates counts as 115200. At 115200 baud 3302 bytes fit in
// the least wait and 65535 bytes take 5973 ms.
int r26kxAnswerTimeoutMs(qint32 baudRate, int answerBytes);

// Whether the analyzer's answer to "OU" shows the line settings of settings: Status_Ok when the
// baud rate, parity, stop bits and flow control are the analyzer's and the data bits are 8 (the
// analyzer has no other), Status_NoMatch otherwise. A status answer holds no settings (the
// telegram keeps its defaults), so it gives Status_OperationError and never a match.
Status r26kxComparePortSettings(const Vtl15CtcR26kxPortSettingsGet& answer,
                                const Vtl15CmtsSettings& settings);

} // namespace Vtl15
