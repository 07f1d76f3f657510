#pragma once

#include "Vtl15CetfTariffEditBase.h"
#include "ui_Vtl15CwgTariffEdit.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// The prices of a zone tariff in one group box: morning peak, evening peak and off-peak rows
// (rate types 0, 1, 2), one under the other. A finished price edit of any row is announced by
// signalChanged. Its form is the Designer form Vtl15CwgTariffEdit.ui. GUI thread.
class Vtl15CwgTariffEdit : public QFrame, public Vtl15CetfTariffEditBase
{
    Q_OBJECT

public:
    explicit Vtl15CwgTariffEdit(QWidget* parent = nullptr);
    // Silences the rows first: the focus leaving a price while the editor is taken apart would
    // finish its edit and call slotChanged of an editor that is no longer one.
    ~Vtl15CwgTariffEdit() override;

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CwgTariffEdit m_ui{};
};

} // namespace Vtl15
