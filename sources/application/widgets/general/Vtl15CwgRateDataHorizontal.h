#pragma once

#include "Vtl15CetfRateDataBase.h"
#include "ui_Vtl15CwgRateDataHorizontal.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// A rate row of the tariff editors: caption, price and currency side by side (price up to 999);
// the price has 4 decimals. A change is announced by signalChanged when editing of the price
// finishes. Its form is the Designer form Vtl15CwgRateDataHorizontal.ui. GUI thread.
class Vtl15CwgRateDataHorizontal : public QFrame, public Vtl15CetfRateDataBase
{
    Q_OBJECT

public:
    static constexpr double kMaximumPrice = 999.0;

    explicit Vtl15CwgRateDataHorizontal(QWidget* parent = nullptr);
    ~Vtl15CwgRateDataHorizontal() override;

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CwgRateDataHorizontal m_ui{};
};

} // namespace Vtl15
