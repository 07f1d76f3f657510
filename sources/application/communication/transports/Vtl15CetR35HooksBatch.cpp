/*
 * Formats and writes the request and answer traces of a batch link to the shared transports
 * logging category. Both go through one formatter, which looks the telegram's name up from its
 * identifier and operation and pads the byte count. The receive hook ignores its arguments.
 */
#include "Vtl15CetR35HooksBatch.h"

#include "TransportsLogging.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QDebug>
#include <QtCore/QString>

namespace Vtl15 {

namespace {

// The byte count is right-aligned in this many characters.
constexpr int kSizeFieldWidth = 5;

} // namespace

QString Vtl15CetR35HooksBatch::traceLine(const QString& kind, const Vtl15ItgR35& telegram,
                                         int bytes)
{
    const QString name =
        Vtl15CmtR35ProtocolConsts::telegramName(telegram.identifier(), telegram.operation());
    // A count of 12 is padded with three spaces in front; one of six digits or more is written in
    // full and widens the line.
    return QStringLiteral("<Vtl15CetR35HooksBatch>: %1 | size: %2")
        .arg(kind + name)
        .arg(bytes, kSizeFieldWidth);
}

void Vtl15CetR35HooksBatch::requestSent(const Vtl15ItgR35& telegram, const QByteArray& request)
{
    // Skips both lines together while debug output is off, before the name lookup and formatting
    // are paid for.
    if (!lcCommunicationTransports().isDebugEnabled())
        return;
    qCDebug(lcCommunicationTransports).noquote() << "";
    qCDebug(lcCommunicationTransports).noquote()
        << traceLine(QStringLiteral("Request: "), telegram, request.size());
}

void Vtl15CetR35HooksBatch::answerReceived(const Vtl15ItgR35& telegram, const QByteArray& answer)
{
    qCDebug(lcCommunicationTransports).noquote()
        << traceLine(QStringLiteral("Answer:  "), telegram, answer.size());
}

void Vtl15CetR35HooksBatch::dataReceived(const Vtl15ItgR35& telegram, Status status,
                                         const QByteArray& bytes)
{
    Q_UNUSED(telegram)
    Q_UNUSED(status)
    Q_UNUSED(bytes)
}

} // namespace Vtl15
