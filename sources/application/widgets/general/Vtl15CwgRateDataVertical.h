#pragma once

#include "Vtl15CetfRateDataBase.h"
#include "ui_Vtl15CwgRateDataVertical.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// A rate row of the tariff editors: the caption above the price and its currency (price up to
// 10000); the price has 4 decimals. A change is announced by signalChanged when editing of the
// price finishes. Its form is the Designer form Vtl15CwgRateDataVertical.ui. GUI thread.
class Vtl15CwgRateDataVertical : public QFrame, public Vtl15CetfRateDataBase
{
    Q_OBJECT

public:
    static constexpr double kMaximumPrice = 10000.0;

    explicit Vtl15CwgRateDataVertical(QWidget* parent = nullptr);
    ~Vtl15CwgRateDataVertical() override;

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CwgRateDataVertical m_ui{};
};

} // namespace Vtl15
