/*
 * Splits the telegrams bound for the simulator into those that go over the socket and those that
 * are acknowledged on the spot, with the checker deciding for each identifier and operation. A
 * single telegram is either answered here or handed to the base class. A transport container is
 * thinned out, sent, and then filled up again from the answers and the members held back, so the
 * caller gets its list back in the original order. The status of the last real exchange is kept on
 * both paths.
 */
#include "Vtl15IctR35TcpSocketLocalhost.h"

#include "SkippedTelegrams.h"
#include "Vtl15CtoR35Transport.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IctR35TcpSocketLocalhost::Vtl15IctR35TcpSocketLocalhost(const QString& moduleName,
                                                             QObject* parent)
    : Vtl15IctR35TcpSocket(moduleName, parent)
{
}

Vtl15IctR35TcpSocketLocalhost::~Vtl15IctR35TcpSocketLocalhost() = default;

void Vtl15IctR35TcpSocketLocalhost::setTelegramChecker(
    std::unique_ptr<Vtl15ItoSimulatorTelegramChecker> checker)
{
    m_checker = std::move(checker);
}

bool Vtl15IctR35TcpSocketLocalhost::isMediumScanned(Vtl15Imd::Medium medium) const
{
    Q_UNUSED(medium)
    return true;
}

bool Vtl15IctR35TcpSocketLocalhost::isSkipped(const Vtl15ItgR35& telegram) const
{
    return m_checker
        && m_checker->isSkipped(quint32(telegram.identifier()), quint32(telegram.operation()));
}

Status Vtl15IctR35TcpSocketLocalhost::processTelegram(Vtl15Itg* telegram, bool retry)
{
    Vtl15ItgR35* r35 = dynamic_cast<Vtl15ItgR35*>(telegram);
    // A null telegram ends here too, since dynamic_cast of a null pointer gives null.
    if (!r35) {
        qWarning() << "Telegram not a oqtR35 telegram...";
        return Status_ArgumentInvalid;
    }
    Vtl15CtoR35Transport* container = dynamic_cast<Vtl15CtoR35Transport*>(r35);
    if (!container) {
        // Returns before m_lastStatus is touched, so a spared telegram leaves the status of the
        // previous exchange in place.
        if (isSkipped(*r35))
            return Status_Ok;
        const Status result = Vtl15IctR35TcpSocket::processTelegram(telegram, retry);
        m_lastStatus = result;
        return result;
    }

    // The members the simulator answers go out; the others keep their places. The pointers
    // stay valid while original lives.
    const Vtl15CmoR35TelegramList original = container->telegramList();
    QList<const Vtl15ItgR35*> members;
    for (int i = 0; i < original.count(); ++i)
        members.append(original.at(i));
    // With members A, B, C and B spared, members keeps A and C for sending while skipped remembers
    // B and its place.
    const auto skipped = SkippedTelegrams<const Vtl15ItgR35*>::takeOut(
        members, [this](const Vtl15ItgR35* member) { return member && isSkipped(*member); });
    Vtl15CmoR35TelegramList sent;
    for (const Vtl15ItgR35* member : qAsConst(members)) {
        if (member)
            sent.append(*member);
    }
    // The container itself carries the shortened list, because the base writes the answers into
    // it. If every member is spared, the base still gets the container, with an empty list.
    container->setTelegramList(sent);
    const Status result = Vtl15IctR35TcpSocket::processTelegram(container, retry);
    m_lastStatus = result;

    const Vtl15CmoR35TelegramList answered = container->telegramList();
    QList<const Vtl15ItgR35*> answers;
    for (int i = 0; i < answered.count(); ++i)
        answers.append(answered.at(i));
    // Runs whatever the result was, so a failed exchange also gives the caller its spared members
    // back: answers A and C become A, B, C, with B as it was before sending.
    skipped.putBack(answers);
    Vtl15CmoR35TelegramList rebuilt;
    for (const Vtl15ItgR35* member : qAsConst(answers)) {
        if (member)
            rebuilt.append(*member);
    }
    container->setTelegramList(rebuilt);
    return result;
}

} // namespace Vtl15
