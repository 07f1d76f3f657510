#pragma once

#include <QtWidgets/QWidget>

namespace Vtl15 {

// Base of the screens shown as sub-windows of the main window's MDI area; the user-interface
// controller mirrors a screen's window-title changes into its sub-window.
class Vtl15Iws : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iws(QWidget* parent = nullptr);
    ~Vtl15Iws() override = default;
};

} // namespace Vtl15
