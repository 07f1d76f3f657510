/*
 * Value-initialises the model, which gets no pointer to the presenter.
 */
#include "Vtl15CagPresenterAnalysisConfiguration.h"

namespace Vtl15 {

Vtl15CagPresenterAnalysisConfiguration::Vtl15CagPresenterAnalysisConfiguration()
    : m_model()
{
}

} // namespace Vtl15
