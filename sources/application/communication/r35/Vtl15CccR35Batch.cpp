/*
 * Turns a batch into one packet exchange and shares the answers out again. process clears the
 * working state, has prepare compose a member's requests into packet entries, sends the packet and
 * lets slotAnswerCollected count answers until collect can give the member's list to its handler.
 * m_entries and m_packet grow in step, so an index names the same entry in both, and Entry::member
 * leads on to m_members. That state must stay in place until the exchange returns, because the
 * answer signal reads it meanwhile. m_lastPostponed is kept from batch to batch.
 */
#include "Vtl15CccR35Batch.h"

#include "R35FamilyTables.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CetR35Processor.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"

#include <QtCore/QDebug>

#include <chrono>

namespace Vtl15 {

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Vtl15CccR35Batch::Vtl15CccR35Batch(Vtl15CclR35& live, Vtl15CcfR35& files,
                                   Vtl15IetR35Processor* processor, QObject* parent)
    : Vtl15IcgBase(parent)
    , m_live(live)
    , m_files(files)
    , m_processor(processor ? processor : Vtl15CetR35Processor::standard())
    , m_clock(steadyMs)
{
}

Vtl15CccR35Batch::~Vtl15CccR35Batch() = default;

QSet<Vtl15Imo::Operation> Vtl15CccR35Batch::supportedOperations() const
{
    return {Vtl15Imo::Operation_Batch};
}

// With an interval of 1000 ms, a lone member first seen at 5000 is held and 5000 is recorded. At
// 5400 it is held again; at 6000 the difference is no longer below the interval, so the record is
// dropped and the member goes out. The next lone one starts a new wait.
bool Vtl15CccR35Batch::dueAlone(Vtl15CmotBatch& batch, Vtl15Imo& member)
{
    if (batch.count() != 1)
        return true;
    const auto interval = operationIntervalTable().constFind(member.type());
    if (interval == operationIntervalTable().constEnd())
        return true;
    const qint64 now = m_clock();
    const auto recorded = m_lastPostponed.constFind(member.type());
    if (recorded == m_lastPostponed.constEnd() || now - recorded.value() < interval.value()) {
        // The time is recorded once per wait; renewing it at each attempt would hold back for good
        // a member that is asked for more often than its interval.
        if (recorded == m_lastPostponed.constEnd())
            m_lastPostponed.insert(member.type(), now);
        batch.setProcessed(&member, false);
        batch.setPostponed(&member, true);
        return false;
    }
    m_lastPostponed.remove(member.type());
    return true;
}

Status Vtl15CccR35Batch::prepare(Vtl15CmotBatch& batch, Vtl15Imo& operation)
{
    const Vtl15Imo::Operation type = operation.type();
    Member member;
    member.operation = &operation;
    // Stays so when neither handler lists the kind. The files handler also returns it for format
    // and log update, which it lists as supported but composes no telegrams for.
    Status composed = Status_NotSupported;
    if (m_live.supportedOperations().contains(type))
        composed = m_live.composeTelegrams(operation, member.requests);
    else if (m_files.supportedOperations().contains(type))
        composed = m_files.composeTelegrams(operation, member.requests);
    if (composed == Status_NotSupported) {
        // Not a packet member: the commander runs it alone next.
        batch.setProcessed(&operation, false);
        batch.setPostponed(&operation, false);
        return Status_Ok;
    }
    batch.setProcessed(&operation, true);
    // A member of the kind went out with company: the next lone one of it waits afresh.
    m_lastPostponed.remove(type);
    if (composed != Status_Ok) {
        qWarning() << "Unable to prepare requests. Status:" << statusToString(composed);
        operation.setStatus(composed);
        return composed;
    }

    // The position the member takes at the push_back below. Entries hold this index and not a
    // pointer, which would dangle when the vector grows.
    const int index = int(m_members.size());
    Vtl15CtoR35Transport rest;
    // Own containers become entries at once, plain requests are gathered in one more container at
    // the end: plain A, container B, plain C give an entry for B and then one with A and C.
    // collect restores the order A, B, C.
    for (int i = 0; i < member.requests.count(); ++i) {
        const Vtl15ItgR35* request = member.requests.at(i);
        if (dynamic_cast<const Vtl15CtoR35Transport*>(request)) {
            member.entries << m_entries.size();
            m_entries << Entry{index, false};
            m_packet.append(*request);
        } else if (request) {
            rest.telegramList().append(*request);
        }
    }
    if (!rest.telegramList().isEmpty()) {
        member.entries << m_entries.size();
        m_entries << Entry{index, true};
        m_packet.append(rest);
    }
    m_members.push_back(std::move(member));
    return Status_Ok;
}

Status Vtl15CccR35Batch::process(Vtl15Imo& operation)
{
    if (operation.type() != Vtl15Imo::Operation_Batch) {
        qWarning() << "Invalid operation:" << int(operation.type());
        return Status_ArgumentInvalid;
    }
    auto* batch = dynamic_cast<Vtl15CmotBatch*>(&operation);
    if (!batch) {
        qWarning() << "Invalid argument type";
        return Status_ArgumentInvalid;
    }
    m_status = Status_Ok;
    m_packet = Vtl15CmoR35Packet();
    m_members.clear();
    m_entries.clear();

    for (Vtl15Imo* member : batch->operations()) {
        if (!member)
            continue;
        // A member held back is the batch's only one, so leaving the loop skips nobody; the packet
        // stays empty and nothing is sent.
        if (!dueAlone(*batch, *member))
            break;
        const Status prepared = prepare(*batch, *member);
        if (prepared != Status_Ok && m_status == Status_Ok)
            m_status = prepared;
    }

    if (m_packet.count() > 0) {
        Vtl15CtoR35Packet telegram;
        telegram.setPacket(&m_packet);
        // Direct, so that the slot runs inside the exchange, while m_packet, m_members and
        // m_entries still describe this batch.
        connect(
            &telegram, &Vtl15CtoR35Packet::signalAnswerCollected, this,
            [this](uint index) { slotAnswerCollected(index); }, Qt::DirectConnection);
        const Status sent = m_processor->process(&telegram);
        if (sent != Status_Ok) {
            qWarning() << "Unable to process telegram. Status:" << statusToString(sent);
            failBatch(sent);
        }
    }
    // Members without requests read their empty answers; members whose answers never came end
    // with a status of their own.
    for (Member& member : m_members) {
        if (member.collected)
            continue;
        // A directory change to "." composes no telegrams, for example, and still has to pass
        // through its handler to get a status.
        if (member.entries.isEmpty()) {
            collect(member);
        } else {
            qWarning() << "Telegram is NULL";
            member.operation->setStatus(Status_ArgumentInvalid);
            member.collected = true;
            if (m_status == Status_Ok)
                m_status = Status_ArgumentInvalid;
        }
    }
    const Status result = m_status;
    m_members.clear();
    m_entries.clear();
    m_packet = Vtl15CmoR35Packet();
    return result;
}

// Gives the exchange's failure to the members not yet collected; one whose answers came in before
// the failure keeps its own result.
void Vtl15CccR35Batch::failBatch(Status status)
{
    for (Member& member : m_members) {
        if (member.collected)
            continue;
        member.operation->setStatus(status);
        member.collected = true;
    }
    if (m_status == Status_Ok)
        m_status = status;
}

// An index that leads nowhere is logged and counts for no member. A member left short of answers
// this way is found by process after a successful exchange and ends with Status_ArgumentInvalid.
void Vtl15CccR35Batch::slotAnswerCollected(uint index)
{
    if (index >= uint(m_entries.size())) {
        qWarning() << "Invalid answer index:" << index;
        m_status = Status_ArgumentInvalid;
        return;
    }
    const Entry& entry = m_entries.at(int(index));
    if (entry.member < 0 || entry.member >= int(m_members.size())
        || !m_members[size_t(entry.member)].operation) {
        qWarning() << "Operation is NULL";
        m_status = Status_ArgumentInvalid;
        return;
    }
    if (!m_packet.at(int(index))) {
        qWarning() << "Telegram is NULL";
        m_status = Status_ArgumentInvalid;
        return;
    }
    Member& member = m_members[size_t(entry.member)];
    ++member.answered;
    if (member.answered == member.entries.size() && !member.collected)
        collect(member);
}

void Vtl15CccR35Batch::collect(Member& member)
{
    // The answers in the order of the member's requests: each own container as answered, the
    // other requests' answers from the collected container, in turn.
    Vtl15CmoR35TelegramList answers;
    // prepare makes at most one collected container per member, so one pointer is enough.
    const Vtl15CmoR35TelegramList* rest = nullptr;
    QList<int> containers;
    for (const int entry : member.entries) {
        if (m_entries.at(entry).collected)
            rest = &m_packet.at(entry)->telegramList();
        else
            containers << entry;
    }
    int nextContainer = 0;
    int nextRest = 0;
    for (int i = 0; i < member.requests.count(); ++i) {
        const Vtl15ItgR35* answer = nullptr;
        // The type of the request tells where its answer lies, by the same test that sorted it in
        // prepare.
        if (dynamic_cast<const Vtl15CtoR35Transport*>(member.requests.at(i))) {
            if (nextContainer < containers.size())
                answer = m_packet.at(containers.at(nextContainer++));
        } else if (rest) {
            answer = rest->at(nextRest++);
        }
        if (answer)
            answers.append(*answer);
    }

    Vtl15Imo& operation = *member.operation;
    int index = 0;
    // The live handler is asked first, as in prepare, so the handler that composed the requests
    // also reads their answers.
    const Status result = m_live.supportedOperations().contains(operation.type())
        ? m_live.collectAnswers(operation, answers, index)
        : m_files.collectAnswers(operation, answers, index);
    operation.setStatus(result);
    member.collected = true;
    if (result != Status_Ok) {
        qWarning() << "Unable to process answers. Status:" << statusToString(result);
        if (m_status == Status_Ok)
            m_status = result;
    }
}

} // namespace Vtl15
