/*
 * Registers the model once it is built and withdraws it on destruction, unless another one has
 * been registered in the meantime.
 */
#include "Vtl15CagPresenterImport.h"

#include "ImportPresentationModel.h"

namespace Vtl15 {

Vtl15CagPresenterImport::Vtl15CagPresenterImport()
    : m_model(this)
{
    setImportPresentationModel(&m_model);
}

Vtl15CagPresenterImport::~Vtl15CagPresenterImport()
{
    if (importPresentationModel() == &m_model)
        setImportPresentationModel(nullptr);
}

} // namespace Vtl15
