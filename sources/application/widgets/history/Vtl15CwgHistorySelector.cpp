#include "Vtl15CwgHistorySelector.h"

#include <QtWidgets/QLayout>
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
    if (!m_form.groupBox)
        return;
    m_form.retranslateUi(this);
    fitTitle();
}

void Vtl15CwgHistorySelector::showEvent(QShowEvent* event)
{
    // A selector made in a language other than English gets no language change.
    fitTitle();
    Vtl15CwgWidget::showEvent(event);
}

void Vtl15CwgHistorySelector::fitTitle()
{
    // A selector whose place fixes its width keeps that width, wider where the group's title in
    // the language shown needs more (the style sheet draws the title with 12 px of frame and
    // padding).
    constexpr int kTitleFramePx = 12;
    if (!m_form.groupBox)
        return;
    if (m_placeWidth == 0)
        m_placeWidth = minimumWidth() == maximumWidth() ? maximumWidth() : -1;
    if (m_placeWidth < 0)
        return;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int title = m_form.groupBox->fontMetrics().horizontalAdvance(m_form.groupBox->title())
        + kTitleFramePx + margins.left() + margins.right();
    setFixedWidth(qMax(m_placeWidth, title));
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
