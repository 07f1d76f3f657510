#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgHistoryRange.h"

#include <QtCore/QDateTime>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CpaSelection;

// The range editor above the history band: "from" and "to" editors of the analysis selection
// (shown with the selection's time shift), the selected length as text and the automatic span
// choice, which gives the selected range a fixed length (ten minutes to one week; the day and
// week spans begin at an aligned hour). It follows every change of the selection it edits. The
// selection is shared with the analysis window. GUI thread.
class Vtl15CwgHistoryRange : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    enum AutoTimeSpan {
        AutoTimeSpan_Off = 0,
        AutoTimeSpan_TenMinutes = 1,
        AutoTimeSpan_OneHour = 2,
        AutoTimeSpan_OneDay = 3,
        AutoTimeSpan_OneWeek = 4
    };
    Q_ENUM(AutoTimeSpan)

    // Display patterns of the date-time formatter: the editors' date and time, the length's time.
    static constexpr int kEditorPattern = 16;
    static constexpr int kLengthTimePattern = 24;
    // The day and week spans begin at the even hour below the selected begin plus this.
    static constexpr int kAlignedHourOffset = 4;

    explicit Vtl15CwgHistoryRange(QWidget* parent = nullptr);
    ~Vtl15CwgHistoryRange() override;

    // A different selection replaces the edited one; the editors take its time shift and range.
    void setSelection(const QSharedPointer<Vtl15CpaSelection>& selection);
    const QSharedPointer<Vtl15CpaSelection>& selection() const { return m_selection; }

    // The longest choice the combo box offers for the present available range.
    AutoTimeSpan longestChoice() const { return m_longestChoice; }
    // Puts the choice back to Off without applying it (the history view's reset).
    void resetAutoTimeSpan();

    const Ui_Vtl15CwgHistoryRange& form() const { return m_form; }

    void retranslate() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // Around a span choice other than Off: true before the span is applied, false after.
    void signalTimeIndexChanged(bool fromStart);

public slots:
    // The selection's time shift in whole seconds (0 without a selection).
    qlonglong timeShiftSeconds();
    // An edited date-time (shown time) becomes the selection's begin or end.
    void slotFromChanged(QDateTime dateTime);
    void slotToChanged(QDateTime dateTime);
    // Applies the choice at the combo index; the scripted report runs call it too.
    void slotAutoTimeSpanChanged(int index);
    // Shows the selected range, its span choice and its length.
    void slotUpdate();
    // Takes the available range as the editors' limits, offers the spans shorter than it, then
    // slotUpdate().
    void slotTotalUpdate();

private:
    void applyDisplayFormats();
    void refillChoices();
    void updateLengthText();
    // Keeps the span in the bar's row while the row holds it whole beside the editors and the
    // choice, and puts it on a row of its own below them otherwise.
    void placeSpan();
    void setSelectedBound(const QDateTime& shown, bool begin);
    Vtl15CmtDateTime alignedStart();

    Ui_Vtl15CwgHistoryRange m_form{};
    Vtl15CmgMap<AutoTimeSpan, int> m_comboIndexOf;
    Vtl15CmgMap<int, AutoTimeSpan> m_spanOfIndex;
    AutoTimeSpan m_longestChoice = AutoTimeSpan_Off;
    Vtl15CmgMap<AutoTimeSpan, Vtl15CmtDateTimeSpan> m_spanOf;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    Vtl15CmtDateTime m_alignedStart;
    bool m_alignedStartValid = false;
    bool m_spanBelow = false;
};

} // namespace Vtl15
