#include "FlowLayoutPositioner.h"

#include "FlowLayout.h"

#include <algorithm>

namespace Vtl {

FlowLayoutPositioner::FlowLayoutPositioner(const std::shared_ptr<FlowLayout>& layout)
    : m_layout(layout)
{
}

FlowLayoutPositioner::FlowLayoutPositioner(const std::shared_ptr<FlowLayout>& layout,
                                           const std::shared_ptr<FlowLayoutPositioner>& follower)
    : m_layout(layout)
    , m_follower(follower)
{
}

FlowLayoutPositioner::~FlowLayoutPositioner()
{
    // The run leaves the layout with the section, or the follower's positions would point into
    // it; the widgets themselves stay with their parent.
    if (const auto layout = m_layout.lock())
        for (int i = m_start; i < m_end; ++i)
            delete layout->takeAt(m_start);
    if (const auto follower = m_follower.lock())
        follower->shift(m_start - m_end);
}

void FlowLayoutPositioner::addWidget(QWidget* widget)
{
    insertWidget(m_end, widget);
}

void FlowLayoutPositioner::insertWidget(int index, QWidget* widget)
{
    const auto layout = m_layout.lock();
    if (!layout)
        return;
    // Outside its own run the widget would land in a neighbouring section.
    layout->insertWidget(std::clamp(index, m_start, m_end), widget);
    ++m_end;
    if (const auto follower = m_follower.lock())
        follower->shift(1);
}

void FlowLayoutPositioner::removeWidget(QWidget* widget)
{
    const auto layout = m_layout.lock();
    if (!layout)
        return;
    const int index = layout->indexOf(widget);
    if (index < m_start || index >= m_end)
        return;
    layout->removeWidget(widget);
    --m_end;
    if (const auto follower = m_follower.lock())
        follower->shift(-1);
}

void FlowLayoutPositioner::shift(int n)
{
    m_start += n;
    m_end += n;
}

} // namespace Vtl
