#pragma once

#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>

#include <cstdlib>

// What the R26 receive-loop targets ask of an answer their loop accepted.

// The frame of a listing of as many entries as its count can announce.
inline int largestR26Listing()
{
    const Vtl15::Vtl15CttR26DirectoryList listing;
    return listing.answerSize() + listing.variableAnswerSize(QByteArray(2, char(0xFF)));
}

// A status answer holds no payload; any other accepted answer is the telegram's frame: it encodes
// back as the bytes received (when the loop keeps every byte) and reads back as itself.
template <typename Telegram>
void checkR26Accepted(Telegram& telegram, const QByteArray& received, bool keepsEveryByte)
{
    if (received.size() == Vtl15::Vtl15ItgR26::kStatusAnswerBytes)
        return;
    const QByteArray again = telegram.answer();
    if (keepsEveryByte && again != received)
        std::abort();
    Telegram second;
    if (second.setAnswer(again) != Vtl15::Status_Ok || second.answer() != again)
        std::abort();
}
