/*
 * Constructs the media model with the presenter as its argument.
 */
#include "Vtl15CagPresenterMedia.h"

namespace Vtl15 {

Vtl15CagPresenterMedia::Vtl15CagPresenterMedia()
    : m_model(this)
{
}

} // namespace Vtl15
