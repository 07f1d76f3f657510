#pragma once

#include "Vtl15CwgWidget.h"

class QLabel;

namespace Vtl15 {

// The prompt "Select event or waveform" with its picture, shown by the general preview of an
// analysis while nothing is chosen. GUI thread.
class Vtl15CwgArrow : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgArrow(QWidget* parent = nullptr);
    ~Vtl15CwgArrow() override = default;

    void retranslate() override { retranslateUi(); }
    void retranslateUi();

private:
    QLabel* m_text = nullptr;
};

} // namespace Vtl15
