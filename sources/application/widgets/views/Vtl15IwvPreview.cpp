#include "Vtl15IwvPreview.h"

namespace Vtl15 {

Vtl15IwvPreview::Vtl15IwvPreview(QWidget* parent)
    : Vtl15Iwv(parent)
{
}

Vtl15IwvPreview::~Vtl15IwvPreview() = default;

void Vtl15IwvPreview::slotRowsChanged(bool changed)
{
    Q_UNUSED(changed)
}

} // namespace Vtl15
