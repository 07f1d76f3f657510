#pragma once

#include "Vtl15CmgMap.h"
#include "ui_Vtl15CwgWeeksDays.h"

#include <QtCore/QSet>
#include <QtWidgets/QFrame>

namespace Vtl15 {

// The seven days of a billing zone, one check box each, top to bottom in the order of the
// user's week (the default locale's first day at the top). Days go in and out as Qt::DayOfWeek
// values; every change of a box is announced by signalChanged. The seven boxes are the Designer
// form Vtl15CwgWeeksDays.ui; their texts come from the locale's week. GUI thread.
class Vtl15CwgWeeksDays : public QFrame
{
    Q_OBJECT

public:
    // A day's position in the locale's week, 0 (its first day) to 6.
    enum DayOfWeekNumber : int {
        DayOfWeekNumber_First = 0,
        DayOfWeekNumber_Last = 6
    };

    explicit Vtl15CwgWeeksDays(QWidget* parent = nullptr);
    ~Vtl15CwgWeeksDays() override;

    // The Qt::DayOfWeek (1 Monday to 7 Sunday) at a position of the default locale's week.
    static Qt::DayOfWeek dayOfWeek(int position);
    QSet<Qt::DayOfWeek> checkedDays() const;
    void setCheckedDays(const QSet<Qt::DayOfWeek>& days);
    // Each box takes the translated name of its day.
    void retranslateDays();
    QCheckBox* dayBox(int position) const;

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    Ui_Vtl15CwgWeeksDays m_ui{};
    Vtl15CmgMap<DayOfWeekNumber, QCheckBox*> m_days;
};

} // namespace Vtl15
