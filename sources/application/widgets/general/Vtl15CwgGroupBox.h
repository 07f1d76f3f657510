#pragma once

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

// A group box that can be made non-interactive: it then refuses the mouse, keyboard, focus and
// hover input addressed to itself (a checkable box cannot be toggled by the user) while keeping its
// look; its child widgets are not affected. It adds no meta-object of its own, so for Qt (and the
// style sheets' class lookup) its subclasses derive from QGroupBox. GUI thread.
class Vtl15CwgGroupBox : public QGroupBox
{
public:
    explicit Vtl15CwgGroupBox(QWidget* parent = nullptr);
    ~Vtl15CwgGroupBox() override = default;

    bool isInteractive() const { return m_interactive; }
    // Takes effect on the next event, without repainting.
    void setInteractive(bool interactive);

protected:
    bool event(QEvent* event) override;

private:
    bool m_interactive = true;
};

} // namespace Vtl15
