#pragma once

#include "Vtl15IetR26Processor.h"

#include <QtCore/QString>

namespace VtlTest {

// A minimal serial exchange for R26 telegrams over a pseudo-terminal, in place of the family's
// transport: writes the request frame and reads until the telegram takes the answer, within one
// bounded wait per telegram. Checks the operation status as the live processor's standard
// exchange does. Counts the exchanges.
class R26TestLink final : public Vtl15::Vtl15IetR26Processor
{
public:
    static constexpr int kAnswerTimeoutMs = 1000;

    explicit R26TestLink(const QString& port);
    ~R26TestLink() override;
    R26TestLink(const R26TestLink&) = delete;
    R26TestLink& operator=(const R26TestLink&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Status_TimedOut without a whole answer in time, the answer's own refusal for a damaged one,
    // Status_OperationError for an operation status other than Ok.
    Vtl15::Status process(Vtl15::Vtl15ItgR26* telegram) override;
    int exchanges() const { return m_exchanges; }

private:
    int m_fd = -1;
    int m_exchanges = 0;
};

} // namespace VtlTest
