#include "Vtl15IssR35moTelegramList.h"

namespace Vtl15 {

Vtl15IssR35moTelegramList::Vtl15IssR35moTelegramList(Vtl15CmoR35TelegramList* record)
    : m_record(record)
{
}

Vtl15IssR35moTelegramList::~Vtl15IssR35moTelegramList() = default;

} // namespace Vtl15
