#include "Vtl15CwgHistorySelector.h"

#include <QtWidgets/QToolButton>

namespace Vtl15 {

Vtl15CwgHistorySelector::Vtl15CwgHistorySelector(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    // The signal names the type as the class scope sees it; queued receivers need that name.
    qRegisterMetaType<Selection>("Vtl15CwgHistorySelector::Selection");
    m_form.setupUi(this);
    for (QToolButton* b : buttons())
        connect(b, &QToolButton::clicked, this, &Vtl15CwgHistorySelector::slotAnyToggled);
}

Vtl15CwgHistorySelector::~Vtl15CwgHistorySelector() = default;

std::array<QToolButton*, 4> Vtl15CwgHistorySelector::buttons() const
{
    return {m_form.toolButton_General, m_form.toolButton_Measurements, m_form.toolButton_Events,
            m_form.toolButton_Settings};
}

QToolButton* Vtl15CwgHistorySelector::button(Selection selection) const
{
    const auto all = buttons();
    const auto index = static_cast<std::size_t>(selection);
    return index < all.size() ? all[index] : nullptr;
}

void Vtl15CwgHistorySelector::retranslate()
{
    // A language change may come before the form exists.
    if (m_form.groupBox)
        m_form.retranslateUi(this);
}

void Vtl15CwgHistorySelector::slotAnyToggled()
{
    const auto all = buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->isChecked())
            m_selection = static_cast<Selection>(i);
    }
    emit signalSelectionChanged(m_selection);
}

} // namespace Vtl15
