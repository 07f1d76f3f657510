/*
 * Stores the record pointer that derived file-read codecs reach through record().
 */
#include "Vtl15IssR35mfFileRead.h"

namespace Vtl15 {

Vtl15IssR35mfFileRead::Vtl15IssR35mfFileRead(Vtl15CmfR35FileRead* record)
    : m_record(record)
{
}

Vtl15IssR35mfFileRead::~Vtl15IssR35mfFileRead() = default;

} // namespace Vtl15
