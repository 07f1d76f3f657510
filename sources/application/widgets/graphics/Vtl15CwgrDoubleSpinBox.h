#pragma once

#include <QtWidgets/QDoubleSpinBox>

namespace Vtl15 {

// The double spin box of the scale-range rows: where the widget's locale groups digits with a
// comma, the comma key is refused so that it cannot be typed as a thousands separator into a
// range limit. GUI thread.
class Vtl15CwgrDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit Vtl15CwgrDoubleSpinBox(int decimals, QWidget* parent = nullptr);
    ~Vtl15CwgrDoubleSpinBox() override;

    // Installed on the spin box itself: true (swallowed) for that comma key press only.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_decimals = 0;
};

} // namespace Vtl15
