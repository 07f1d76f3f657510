#pragma once

#include "Vtl15CetfTariffEditBase.h"
#include "ui_Vtl15CwgTariffEditSingleRate.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// The price of the single-zone tariff in a group box: one row of rate type 3. A finished price
// edit is announced by signalChanged. Its form is the Designer form
// Vtl15CwgTariffEditSingleRate.ui. GUI thread.
class Vtl15CwgTariffEditSingleRate : public QFrame, public Vtl15CetfTariffEditBase
{
    Q_OBJECT

public:
    explicit Vtl15CwgTariffEditSingleRate(QWidget* parent = nullptr);
    // Silences the rows first: the focus leaving a price while the editor is taken apart would
    // finish its edit and call slotChanged of an editor that is no longer one.
    ~Vtl15CwgTariffEditSingleRate() override;

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CwgTariffEditSingleRate m_ui{};
};

} // namespace Vtl15
