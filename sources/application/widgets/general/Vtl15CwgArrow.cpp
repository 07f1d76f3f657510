/*
 * Builds the form and renews its texts once setupUi has created label_1.
 */
#include "Vtl15CwgArrow.h"

namespace Vtl15 {

Vtl15CwgArrow::Vtl15CwgArrow(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
}

void Vtl15CwgArrow::retranslateUi()
{
    if (m_ui.label_1)
        m_ui.retranslateUi(this);
}

} // namespace Vtl15
