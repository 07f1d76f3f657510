/*
 * Hands the presenter to its model; the QObject base already exists then.
 */
#include "Vtl15CagPresenterConfiguration.h"

namespace Vtl15 {

Vtl15CagPresenterConfiguration::Vtl15CagPresenterConfiguration()
    : m_model(this)
{
}

} // namespace Vtl15
