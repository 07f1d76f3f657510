#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgMinMax.h"

namespace Vtl15 {

// A lower and an upper limit, the maximum above the minimum: the box the user has just edited
// wins and the other follows it, so the pair never shows a maximum below the minimum; every
// finished edit is reported once (signalChanged). The owner sets ranges and values through the
// two boxes; values set there are not reordered. Its form is the Designer form Vtl15CwgMinMax.ui.
// GUI thread.
class Vtl15CwgMinMax : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgMinMax(QWidget* parent = nullptr);
    ~Vtl15CwgMinMax() override = default;

    Vtl15CwgDoubleSpinBox* minimumSpinBox() const { return m_ui.minimum; }
    Vtl15CwgDoubleSpinBox* maximumSpinBox() const { return m_ui.maximum; }
    void setEditable(bool editable);
    void retranslate() override { }

signals:
    void signalChanged();

public slots:
    void slotMinChanged();
    void slotMaxChanged();

private:
    Ui_Vtl15CwgMinMax m_ui{};
};

} // namespace Vtl15
