/*
 * Empties a file transfer record, its name and bytes together.
 */
#include "Vtl15ImaR26FileReadWrite.h"

namespace Vtl15 {

Vtl15ImaR26FileReadWrite::~Vtl15ImaR26FileReadWrite() = default;

void Vtl15ImaR26FileReadWrite::clear()
{
    m_fileName.clear();
    m_data.clear();
}

} // namespace Vtl15
