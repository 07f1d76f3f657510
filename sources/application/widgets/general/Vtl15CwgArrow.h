#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgArrow.h"

namespace Vtl15 {

// The prompt "Select event or waveform" with its picture, shown by the general preview of an
// analysis while nothing is chosen. Its form is the Designer form Vtl15CwgArrow.ui. GUI thread.
class Vtl15CwgArrow : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgArrow(QWidget* parent = nullptr);
    ~Vtl15CwgArrow() override = default;

    void retranslate() override { retranslateUi(); }
    void retranslateUi();

private:
    Ui_Vtl15CwgArrow m_ui{};
};

} // namespace Vtl15
