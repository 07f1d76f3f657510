#pragma once

#include "Vtl15CmoR35Packet.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15IcgBase.h"

#include <QtCore/QMap>

#include <functional>
#include <vector>

namespace Vtl15 {

class Vtl15CcfR35;
class Vtl15CclR35;
class Vtl15CmotBatch;
class Vtl15IetR35Processor;

// The batch controller of the R35-family links that carry packets (TCP): sends the requests of
// every member of a batch operation in one packet telegram (62) and hands each member its own
// answers, through the live handler or the files handler that serves its kind.
//
// A batch whose only member is of a rate-limited kind (operationIntervalTable) is postponed
// until the kind's interval has passed since the time recorded for it. A member no handler
// serves is left neither processed nor postponed, so the commander runs it alone next and the
// spooler answers it; a member whose requests are refused ends with that status alone. A member
// is collected once all of its packet entries are answered, from one answer list in the order
// of its requests, so an operation of several containers (a long file read) reads as it does
// over a single exchange.
//
// Runs on the transfer commander's thread; the packet's answers arrive on it, during process.
class Vtl15CccR35Batch final : public Vtl15IcgBase
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    // live, files: the spooler's handlers, not owned, outlive the controller; processor: the
    // exchange, not owned, null takes the standard one.
    Vtl15CccR35Batch(Vtl15CclR35& live, Vtl15CcfR35& files,
                     Vtl15IetR35Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CccR35Batch() override;

    // Operation_Batch only.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Another kind "Invalid operation:", another class "Invalid argument type", both
    // Status_ArgumentInvalid. Otherwise the first failure of a member, or of the packet's
    // exchange, or Status_Ok.
    Status process(Vtl15Imo& operation) override;

    // The clock of the rate limits; a test gives its own.
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    // One member's share of the packet.
    struct Member
    {
        Vtl15Imo* operation = nullptr;
        // Its requests as composed; the packet entries carry them.
        Vtl15CmoR35TelegramList requests;
        // Its packet entries, in request order, and how many of them are answered.
        QList<int> entries;
        int answered = 0;
        bool collected = false;
    };
    // One packet entry: its member and whether it is a container of collected requests (else a
    // container among the member's own requests).
    struct Entry
    {
        int member = -1;
        bool collected = false;
    };

    // False when the lone member waits for its kind's interval (marked postponed).
    bool dueAlone(Vtl15CmotBatch& batch, Vtl15Imo& member);
    Status prepare(Vtl15CmotBatch& batch, Vtl15Imo& member);
    void collect(Member& member);
    void failBatch(Status status);
    void slotAnswerCollected(uint index);

    Vtl15CclR35& m_live;
    Vtl15CcfR35& m_files;
    Vtl15IetR35Processor* m_processor = nullptr;
    Clock m_clock;
    // When a lone member of each rate-limited kind was first held back; dropped when one goes out.
    QMap<Vtl15Imo::Operation, qint64> m_lastPostponed;
    // The batch in work.
    Vtl15CmoR35Packet m_packet;
    std::vector<Member> m_members;
    QList<Entry> m_entries;
    Status m_status = Status_Ok;
};

} // namespace Vtl15
