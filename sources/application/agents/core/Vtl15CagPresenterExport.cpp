/*
 * Constructs the export model with the presenter as its argument.
 */
#include "Vtl15CagPresenterExport.h"

namespace Vtl15 {

Vtl15CagPresenterExport::Vtl15CagPresenterExport()
    : m_model(this)
{
}

} // namespace Vtl15
