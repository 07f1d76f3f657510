#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgTimelineSelectorDate.h"

#include <QtCore/QtGlobal>

class QEvent;

namespace Vtl15 {

// One recording period of a measurement point as two lines, begin and end, each with its icon,
// date and time and the reason the recording started or stopped; a double click on the icon or
// the date of a line picks that time stamp. Its form is the Designer form
// Vtl15CwgTimelineSelectorDate.ui. GUI thread.
class Vtl15CwgTimelineSelectorDate : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // timeShift: nanoseconds added to both time stamps for display only.
    explicit Vtl15CwgTimelineSelectorDate(qint64 timeShift, QWidget* parent = nullptr);
    ~Vtl15CwgTimelineSelectorDate() override = default;

    void setPeriod(const RecordingPeriod& period);
    // Rewrites the four texts in the current language.
    void updateTexts();
    void retranslate() override { updateTexts(); }

    qint64 timeShift() const { return m_timeShift; }
    Vtl15CmtDateTime begin() const { return m_begin; }
    Vtl15CmtDateTime end() const { return m_end; }

    // The text of a start or stop reason code: empty for 15 and above.
    static QString reasonText(quint8 code);

signals:
    // The stored time stamps, without the display shift.
    void signalBeginSelected(Vtl15::Vtl15CmtDateTime begin);
    void signalEndSelected(Vtl15::Vtl15CmtDateTime end);

protected:
    bool event(QEvent* event) override;

private:
    QString shiftedText(Vtl15CmtDateTime time) const;

    const qint64 m_timeShift;
    Vtl15CmtDateTime m_begin;
    Vtl15CmtDateTime m_end;
    quint8 m_startReason = 0;
    quint8 m_stopReason = 0;
    quint8 m_clampType = 0;
    Ui_Vtl15CwgTimelineSelectorDate m_ui{};
};

} // namespace Vtl15
