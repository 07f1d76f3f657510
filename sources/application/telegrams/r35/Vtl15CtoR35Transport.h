#pragma once

#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// The transport container (identifier 63): one frame whose payload is the whole request frames of
// its telegram list, and whose answer is their whole answer frames, in list order. The answers
// are read from this telegram's list, not from the telegrams handed in.
class Vtl15CtoR35Transport final : public Vtl15ItgR35
{
public:
    Vtl15CtoR35Transport();
    ~Vtl15CtoR35Transport() override;

    Vtl15ItgR35* clone() const override;
    // The same class and equal lists.
    bool isEqual(const Vtl15ItgR35& other) const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
    QByteArray answerPayload() override;
    // The inner answers must use the payload up exactly.
    Status setAnswerPayload(const QByteArray& payload) override;

    const Vtl15CmoR35TelegramList& telegramList() const { return m_list; }
    Vtl15CmoR35TelegramList& telegramList() { return m_list; }
    // Copies list (clones of its telegrams).
    void setTelegramList(const Vtl15CmoR35TelegramList& list) { m_list = list; }

private:
    Vtl15CmoR35TelegramList m_list;
};

} // namespace Vtl15
