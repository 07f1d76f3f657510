/*
 * Builds a removal from a file name with the answer value at 0, and clears both for reuse.
 */
#include "Vtl15CmaR26FileRemove.h"

namespace Vtl15 {

Vtl15CmaR26FileRemove::Vtl15CmaR26FileRemove(const Vtl15CmsR26FileName& fileName)
    : m_fileName(fileName)
{
}

Vtl15CmaR26FileRemove::~Vtl15CmaR26FileRemove() = default;

void Vtl15CmaR26FileRemove::clear()
{
    m_fileName.clear();
    m_answerValue = 0;
}

} // namespace Vtl15
