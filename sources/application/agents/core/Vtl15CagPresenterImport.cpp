#include "Vtl15CagPresenterImport.h"

namespace Vtl15 {

Vtl15CagPresenterImport::Vtl15CagPresenterImport()
    : m_model(this)
{
}

} // namespace Vtl15
