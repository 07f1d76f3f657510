#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgDateTimeToggle.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

// A date editor and a time editor side by side that together edit one UTC date-time, in the
// date and time patterns of the locale. Every change of either part, by the user or by code, is
// announced by signalChanged. Its form is the Designer form Vtl15CwgDateTimeToggle.ui. GUI thread.
class Vtl15CwgDateTimeToggle : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgDateTimeToggle(QWidget* parent = nullptr);
    ~Vtl15CwgDateTimeToggle() override;

    // The date and the time together; then each part that changed announces itself.
    void setDateTime(const QDateTime& dateTime);
    // The shown date and time as UTC, whatever the time spec of the value that was set.
    QDateTime dateTime() const;
    // Both editors read-only exactly when editable is false.
    void setEditable(bool editable);
    bool isEditable() const;

    void retranslate() override;
    virtual void retranslateUi();

    QDateEdit* dateEdit() const { return m_date; }
    QTimeEdit* timeEdit() const { return m_time; }

signals:
    void signalChanged();

public slots:
    void slotDataChanged(const QDate& rDate);
    void slotTimeChanged(const QTime& rTime);

private:
    Ui_Vtl15CwgDateTimeToggle m_ui{};
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
};

} // namespace Vtl15
