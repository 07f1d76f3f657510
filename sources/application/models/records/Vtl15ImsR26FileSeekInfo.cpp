/*
 * Stores a transfer window only after the derived record's isValid accepts it, so offset and size
 * change together or not at all.
 */
#include "Vtl15ImsR26FileSeekInfo.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15ImsR26FileSeekInfo::~Vtl15ImsR26FileSeekInfo() = default;

bool Vtl15ImsR26FileSeekInfo::setOffsetAndSize(quint32 offset, quint32 size)
{
    if (!isValid(offset, size)) {
        qWarning() << "Given values not valid."
                   << "Offset:" << offset << "Size:" << size;
        return false;
    }
    m_offset = offset;
    m_size = size;
    return true;
}

} // namespace Vtl15
