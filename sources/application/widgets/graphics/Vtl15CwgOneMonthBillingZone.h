#pragma once

#include "Vtl15CetfBillingZoneBase.h"
#include "ui_Vtl15CwgOneMonthBillingZone.h"

#include <QtWidgets/QFrame>

namespace Vtl15 {

// One month of the annual tariff: the fixed caption "Mon-Sun", a clock, the morning range and
// the switchable evening range. A change of either range is announced by signalChanged; the
// clock follows the ranges only when the owner calls slotPaintClock. The owner calls
// retranslateUi. Its form is the Designer form Vtl15CwgOneMonthBillingZone.ui. GUI thread.
class Vtl15CwgOneMonthBillingZone : public QFrame, public Vtl15CetfBillingZoneBase
{
    Q_OBJECT

public:
    explicit Vtl15CwgOneMonthBillingZone(QWidget* parent = nullptr);
    ~Vtl15CwgOneMonthBillingZone() override = default;

    Vtl15CwgrClock* clock() const { return m_ui.clock; }
    QString daysRangeText() const;

    virtual void retranslateUi();

signals:
    void signalChanged();

public slots:
    void slotPaintClock();

private slots:
    void slotChanged();

private:
    Ui_Vtl15CwgOneMonthBillingZone m_ui{};
};

} // namespace Vtl15
