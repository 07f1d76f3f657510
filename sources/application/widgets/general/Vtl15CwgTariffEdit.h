#pragma once

#include "Vtl15CetfTariffEditBase.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

class Vtl15CwgRateDataHorizontal;

// The prices of a zone tariff in one group box: morning peak, evening peak and off-peak rows
// (rate types 0, 1, 2), one under the other. A finished price edit of any row is announced by
// signalChanged. GUI thread.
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
};

} // namespace Vtl15
