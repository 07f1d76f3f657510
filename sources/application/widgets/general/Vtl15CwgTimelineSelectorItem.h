#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgTimelineSelectorItem.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CwgTimelineSelectorDate;

// One measurement configuration of the time-line menu: an optional title above one period row
// per recording period; the rows' picks of a begin or an end are passed on. The rows are child
// widgets, owned; the form holds the frame and the title, the rows are added below the title in
// code. Its form is the Designer form Vtl15CwgTimelineSelectorItem.ui. GUI thread.
class Vtl15CwgTimelineSelectorItem : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Height of a period row and of the title row, in pixels.
    static constexpr int kRowHeightPx = 32;
    static constexpr int kTitleHeightPx = 30;

    explicit Vtl15CwgTimelineSelectorItem(QWidget* parent = nullptr);
    ~Vtl15CwgTimelineSelectorItem() override = default;

    // Shows the title frame with the text.
    void setTitle(const QString& title);
    // Appends a row of the period; the item's minimum height grows with the rows.
    void addPeriod(qint64 timeShift, const RecordingPeriod& period);
    // Removes and deletes every row; the minimum height stays.
    void clearPeriods();
    const QList<Vtl15CwgTimelineSelectorDate*>& periods() const { return m_periods; }
    void retranslate() override { }

signals:
    void signalBeginSelected(Vtl15::Vtl15CmtDateTime begin);
    void signalEndSelected(Vtl15::Vtl15CmtDateTime end);

private:
    Ui_Vtl15CwgTimelineSelectorItem m_ui{};
    QList<Vtl15CwgTimelineSelectorDate*> m_periods;
};

} // namespace Vtl15
