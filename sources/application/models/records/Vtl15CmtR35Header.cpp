#include "Vtl15CmtR35Header.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmtR35Header::Vtl15CmtR35Header(Consts::TelegramIdentifier identifier,
                                     Consts::TelegramOperation operation)
    : m_identifier(identifier)
    , m_operation(operation)
{
}

Vtl15CmtR35Header::~Vtl15CmtR35Header() = default;

quint16 Vtl15CmtR35Header::size(Consts::TelegramMessage message) const
{
    switch (message) {
    case Consts::TelegramMessage_Request: return m_requestSize;
    case Consts::TelegramMessage_Answer: return m_answerSize;
    }
    qWarning() << "invalid telegram message identifier:" << int(message);
    return 0;
}

void Vtl15CmtR35Header::setSize(Consts::TelegramMessage message, quint16 size)
{
    switch (message) {
    case Consts::TelegramMessage_Request: m_requestSize = size; return;
    case Consts::TelegramMessage_Answer: m_answerSize = size; return;
    }
    qWarning() << "invalid telegram message identifier:" << int(message);
}

} // namespace Vtl15
