#pragma once

#include <memory>

class QWidget;

namespace Vtl {

class FlowLayout;

// A section of a flow layout: a run of consecutive layout positions that one list of widgets
// fills. Widgets added through it go to the end of its run and the following section moves on, so
// several lists can share one layout without mixing. The owner creates the later section first
// and gives it to the earlier one as its follower. The layout and the follower are referred to
// weakly: once they are gone the work that needs them is skipped. GUI thread.
class FlowLayoutPositioner
{
public:
    explicit FlowLayoutPositioner(const std::shared_ptr<FlowLayout>& layout);
    FlowLayoutPositioner(const std::shared_ptr<FlowLayout>& layout,
                         const std::shared_ptr<FlowLayoutPositioner>& follower);
    // Takes the section's run out of the layout and moves the follower back by its length; the
    // widgets themselves are neither hidden nor deleted.
    ~FlowLayoutPositioner();

    FlowLayoutPositioner(const FlowLayoutPositioner&) = delete;
    FlowLayoutPositioner& operator=(const FlowLayoutPositioner&) = delete;

    void addWidget(QWidget* widget);
    // At the absolute layout position index, kept within this section.
    void insertWidget(int index, QWidget* widget);
    // A widget outside this section is left alone.
    void removeWidget(QWidget* widget);
    void shift(int n);

    // The position of the section's first widget and the one after its last.
    int start() const { return m_start; }
    int end() const { return m_end; }

private:
    int m_start = 0;
    int m_end = 0;
    std::weak_ptr<FlowLayout> m_layout;
    std::weak_ptr<FlowLayoutPositioner> m_follower;
};

} // namespace Vtl
