#pragma once

#include "FuzzAnswerFeed.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15ItgR26.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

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

// A state request (a fixed frame) and a directory listing (a frame that announces its length)
// through a link of type Transport fed by the chunks: the state's answer is read past its frame
// no more often than mostReadsPastFrame, and the listing asks for no more than an unknown answer's
// unknownAnswerBytes or the largest listing.
template <typename Transport>
void runR26StateAndListing(const QList<QByteArray>& chunks, bool retry, int mostReadsPastFrame,
                           int unknownAnswerBytes)
{
    {
        Vtl15::Vtl15CtcR26StateGet state;
        FuzzAnswerFeed feed(chunks, state.answerSize());
        feed.setFrameBytes(state.answerSize());
        Transport transport(&feed);
        const Vtl15::Status result = transport.processTelegram(&state, retry);
        if (feed.readsPastFrame() > mostReadsPastFrame)
            std::abort();
        if (result == Vtl15::Status_Ok)
            checkR26Accepted(state, feed.received(), true);
    }
    {
        Vtl15::Vtl15CttR26DirectoryList listing;
        FuzzAnswerFeed feed(chunks, qMax(unknownAnswerBytes, largestR26Listing()));
        Transport transport(&feed);
        if (transport.processTelegram(&listing, retry) == Vtl15::Status_Ok)
            checkR26Accepted(listing, feed.received(), false);
    }
}
