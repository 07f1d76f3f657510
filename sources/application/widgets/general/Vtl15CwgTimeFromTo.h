#pragma once

#include "ui_Vtl15CwgTimeFromTo.h"

#include <QtCore/QTime>
#include <QtWidgets/QFrame>

namespace Vtl15 {

// One time range of a billing zone: "From" and "To" in half hours under a heading. Kind 0 is
// the first range, always on, under the fixed heading "Morning peak"; any other kind is a
// second range that the "Evening peak" check box switches on, its times read-only while off.
// Every change of a time or of the switch is announced by signalChanged. Its form is the
// Designer form Vtl15CwgTimeFromTo.ui. GUI thread.
class Vtl15CwgTimeFromTo : public QFrame
{
    Q_OBJECT

public:
    explicit Vtl15CwgTimeFromTo(QWidget* parent = nullptr);
    ~Vtl15CwgTimeFromTo() override;

    int kind() const { return m_kind; }
    void setKind(int kind);
    QTime timeFrom() const;
    QTime timeTo() const;
    void setTimeFrom(const QTime& time);
    void setTimeTo(const QTime& time);
    bool isRangeEnabled() const;
    // Kind 0: nothing. Otherwise the switch without any signal, and the times editable or not.
    void setRangeEnabled(bool enabled);
    void setDisplayFormat(const QString& format);
    virtual void retranslateUi();

    Vtl15CwgTimeEditHalfHourStep* fromEdit() const { return m_ui.timeFrom; }
    Vtl15CwgTimeEditHalfHourStep* toEdit() const { return m_ui.timeTo; }
    QCheckBox* rangeSwitch() const { return m_ui.topEvening; }

signals:
    void signalChanged();

public slots:
    void slotSetEnableTimeEdit();

private:
    void applyKind();
    void setTimesReadOnly(bool readOnly);

    int m_kind = 0;
    Ui_Vtl15CwgTimeFromTo m_ui{};
};

} // namespace Vtl15
