/*
 * Builds and resets a size and time pair; clear() assigns a default-constructed time, so the
 * record again holds what a new one does.
 */
#include "Vtl15CmsR26FileSizeDateTime.h"

namespace Vtl15 {

Vtl15CmsR26FileSizeDateTime::Vtl15CmsR26FileSizeDateTime(quint32 size,
                                                         const Vtl15CmsDateTime& modified)
    : m_size(size)
    , m_modified(modified)
{
}

Vtl15CmsR26FileSizeDateTime::~Vtl15CmsR26FileSizeDateTime() = default;

void Vtl15CmsR26FileSizeDateTime::clear()
{
    m_size = 0;
    m_modified = Vtl15CmsDateTime();
}

} // namespace Vtl15
