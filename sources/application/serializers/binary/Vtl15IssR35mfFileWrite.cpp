/*
 * Stores the record pointer that derived file-write codecs reach through record().
 */
#include "Vtl15IssR35mfFileWrite.h"

namespace Vtl15 {

Vtl15IssR35mfFileWrite::Vtl15IssR35mfFileWrite(Vtl15CmfR35FileWrite* record)
    : m_record(record)
{
}

Vtl15IssR35mfFileWrite::~Vtl15IssR35mfFileWrite() = default;

} // namespace Vtl15
