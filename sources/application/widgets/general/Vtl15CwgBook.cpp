/*
 * Builds the notice's form; a retranslation is skipped while label_1 is still null.
 */
#include "Vtl15CwgBook.h"

namespace Vtl15 {

Vtl15CwgBook::Vtl15CwgBook(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
}

void Vtl15CwgBook::retranslateUi()
{
    if (m_ui.label_1)
        m_ui.retranslateUi(this);
}

} // namespace Vtl15
