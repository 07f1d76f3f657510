#pragma once

#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// Base of the screens shown as sub-windows of the main window's MDI area; the user-interface
// controller mirrors a screen's window-title changes into its sub-window. A screen builds its
// form in its constructor, sets its help page, and re-applies its texts in retranslate.
class Vtl15Iws : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iws(QWidget* parent = nullptr);
    ~Vtl15Iws() override = default;
};

} // namespace Vtl15
