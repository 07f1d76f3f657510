#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

#include <string>

namespace Vtl {

// The fixed code tables of the analyzers' text logs: the kind and the start or stop cause of a
// line by its three-character code ("M01", "A00", "I35" ...), and the byte a cause is stored as
// with a recording period. Built by static initialisation and only read afterwards, so any
// thread may use them; the lookups never throw.
class LogCodes final
{
public:
    // Kind of a code outside the kind table.
    static constexpr quint8 kUnknownKind = 5;
    // Cause of a line without one, and of a code outside the cause table.
    static constexpr quint8 kNoCause = 14;
    // The cause a stored byte of no cause reads as.
    static constexpr quint8 kUnknownCause = 15;

    // Line kind by code: 0 recording started, 1 stopped, 2 entry of the application, 3 current
    // probes information, 4 measurement data erased.
    static const Vtl15::Vtl15CmgMap<std::string, quint8> s_logCodeKind;
    // Start or stop cause by code.
    static const Vtl15::Vtl15CmgMap<std::string, quint8> s_logCodeCause;
    // The byte written for a cause: 0 to 12 as they are, 13 to 15 as 253 to 255.
    static const Vtl15::Vtl15CmgMap<quint8, quint8> s_causeStorageCode;

    // The kind of a code; kUnknownKind when absent. Codes compare exactly, case included.
    static quint8 recordKindOf(const std::string& code);
    // The cause of a code; kNoCause when absent.
    static quint8 recordChannelOf(const std::string& code);
    // The stored byte of a cause; a cause outside the table is stored as the byte of
    // kUnknownCause (255).
    static quint8 channelCodeOf(quint8 cause);
    // The smallest cause whose stored byte is the given one; kUnknownCause when none is.
    static quint8 channelNumberOf(quint8 storedByte);

    LogCodes() = delete;
};

} // namespace Vtl
