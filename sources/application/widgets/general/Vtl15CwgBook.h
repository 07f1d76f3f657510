#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgBook.h"

namespace Vtl15 {

// The notice "No data to view" with its picture, shown by the event-information tab of the
// general preview when the event has nothing to plot. Its form is the Designer form
// Vtl15CwgBook.ui. GUI thread.
class Vtl15CwgBook : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgBook(QWidget* parent = nullptr);
    ~Vtl15CwgBook() override = default;

    void retranslate() override { retranslateUi(); }
    void retranslateUi();

private:
    Ui_Vtl15CwgBook m_ui{};
};

} // namespace Vtl15
