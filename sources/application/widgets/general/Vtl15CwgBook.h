#pragma once

#include "Vtl15CwgWidget.h"

class QLabel;

namespace Vtl15 {

// The notice "No data to view" with its picture, shown by the event-information tab of the
// general preview when the event has nothing to plot. GUI thread.
class Vtl15CwgBook : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgBook(QWidget* parent = nullptr);
    ~Vtl15CwgBook() override = default;

    void retranslate() override { retranslateUi(); }
    void retranslateUi();

private:
    QLabel* m_text = nullptr;
};

} // namespace Vtl15
