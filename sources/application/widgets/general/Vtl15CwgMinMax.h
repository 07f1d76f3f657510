#pragma once

#include "Vtl15CwgWidget.h"

namespace Vtl15 {

class Vtl15CwgDoubleSpinBox;

// A lower and an upper limit, the maximum above the minimum: the box the user has just edited
// wins and the other follows it, so the pair never shows a maximum below the minimum; every
// finished edit is reported once (signalChanged). The owner sets ranges and values through the
// two boxes; values set there are not reordered. GUI thread.
class Vtl15CwgMinMax : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgMinMax(QWidget* parent = nullptr);
    ~Vtl15CwgMinMax() override = default;

    Vtl15CwgDoubleSpinBox* minimumSpinBox() const { return m_minimum; }
    Vtl15CwgDoubleSpinBox* maximumSpinBox() const { return m_maximum; }
    void setEditable(bool editable);
    void retranslate() override { }

signals:
    void signalChanged();

public slots:
    void slotMinChanged();
    void slotMaxChanged();

private:
    Vtl15CwgDoubleSpinBox* m_maximum = nullptr;
    Vtl15CwgDoubleSpinBox* m_minimum = nullptr;
};

} // namespace Vtl15
