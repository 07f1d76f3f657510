#pragma once

#include "Vtl15CmgMap.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// How the answer of an R26 command is made up.
enum class R26AnswerForm {
    // Only the 3-byte status answer.
    Status,
    // A payload of fixed length (or a status answer).
    Payload,
    // A payload that carries its own length: answerBytes plus what the answer announces.
    Announced,
    // No full answer is defined: only a status answer fits.
    StatusOnly,
    // The length of the answer record's encoding plus the CRC.
    Record
};

// The whole-frame sizes of one R26 command, code and CRC included. answerBytes is 0 for the
// Announced, StatusOnly and Record forms.
struct R26CommandSize
{
    int requestBytes = 0;
    int answerBytes = 0;
    R26AnswerForm form = R26AnswerForm::StatusOnly;
};

// Every command of the R26 family by its two letters (case matters); the empty code is the bare
// status answer, which has no request.
const Vtl15CmgMap<QByteArray, R26CommandSize>& r26CommandSizes();

// The sizes of a command; a code without a row gives 0, 0 and StatusOnly.
R26CommandSize r26CommandSize(const QByteArray& code);

} // namespace Vtl15
