#pragma once

#include "Vtl15IdgMessages.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace VtlTest {

// The message catalogue of the page and window tests: records every numbered message with its
// arguments and gives one fixed answer. Installs itself for its lifetime.
class RecordedMessages final : public Vtl15::Vtl15IdgMessages
{
public:
    explicit RecordedMessages(int answer = 1)
        : m_answer(answer)
    {
        Vtl15::Vtl15IdgMessages::setInstalled(this);
    }
    ~RecordedMessages() override { Vtl15::Vtl15IdgMessages::setInstalled(nullptr); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    int execMessage(int id, const QStringList& arguments) override
    {
        asked.append(qMakePair(id, arguments));
        return m_answer;
    }
    // The answer to the messages from now on.
    void setAnswer(int answer) { m_answer = answer; }
    QList<int> ids() const
    {
        QList<int> result;
        for (const auto& message : asked)
            result.append(message.first);
        return result;
    }

    QList<QPair<int, QStringList>> asked;

private:
    int m_answer;
};

} // namespace VtlTest
