/*
 * Builds the live-mode model first, then has it connect itself.
 */
#include "Vtl15CagPresenterLiveMode.h"

namespace Vtl15 {

Vtl15CagPresenterLiveMode::Vtl15CagPresenterLiveMode()
    : m_model(this)
{
    m_model.setupConnections();
}

} // namespace Vtl15
