/*
 * Calls reset on the commander at construction and finish at destruction, so the commander must
 * outlive this object.
 */
#include "Vtl15CepProgressMessenger.h"

#include "Vtl15CepProgressCommander.h"

namespace Vtl15 {

Vtl15CepProgressMessenger::Vtl15CepProgressMessenger(Vtl15CepProgressCommander* commander)
    : m_commander(commander)
{
    if (m_commander)
        m_commander->reset();
}

Vtl15CepProgressMessenger::~Vtl15CepProgressMessenger()
{
    if (m_commander)
        m_commander->finish();
}

} // namespace Vtl15
