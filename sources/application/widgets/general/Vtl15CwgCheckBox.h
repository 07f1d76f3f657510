#pragma once

#include <QtWidgets/QCheckBox>

namespace Vtl15 {

// The check box of the forms; made non-interactive it keeps its normal (enabled) look and can still
// be set by code, but refuses the user's input, which travels on to the parent. GUI thread.
class Vtl15CwgCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgCheckBox(QWidget* parent = nullptr);
    ~Vtl15CwgCheckBox() override = default;

    bool isInteractive() const { return m_interactive; }
    // Takes effect on the next event, without repainting.
    void setInteractive(bool interactive);

protected:
    bool event(QEvent* event) override;

private:
    bool m_interactive = true;
};

} // namespace Vtl15
