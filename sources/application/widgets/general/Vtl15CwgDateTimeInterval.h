#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgDateTimeInterval.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class QLabel;

namespace Vtl15 {

class Vtl15CpsPeriods;
class Vtl15CwgDateTimeToggle;
class Vtl15CwgLineEdit;
class Vtl15CwgToolButton;

// The schedule of a recording: four periods, each with an optional start and stop switched on by
// a button in front of its date-time. The eight buttons form one chain (start 1, stop 1, start 2
// ... stop 4): a button can be switched on only after the one before it, and no time lies before
// the one before it. Beside each complete period its length, below the rows the total length and
// the memory a recording through them would use of the point's memory. The buttons and editors
// are the schedule: populate fills them from the settings section and store writes them back.
// Its form is the Designer form Vtl15CwgDateTimeInterval.ui. GUI thread.
class Vtl15CwgDateTimeInterval : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kPeriodCount = 4;

    explicit Vtl15CwgDateTimeInterval(QWidget* parent = nullptr);
    ~Vtl15CwgDateTimeInterval() override;

    // Shows the four periods, their lengths, the total and the memory estimate of a recording
    // writing bytesPerSecond into capacityBytes. The editors announce their changes as they come.
    void populate(const Vtl15CpsPeriods& periods, double bytesPerSecond, double capacityBytes);
    // The shown flags and date-times into the section; the settings announce their own changes.
    void store(Vtl15CpsPeriods& periods) const;
    // A period the analyzer does not offer keeps its row disabled through every later change.
    void setPeriodEnabled(int period, bool enabled);
    bool isPeriodEnabled(int period) const { return m_periodEnabled.value(period, true); }
    // Buttons non-interactive and editors read-only when false; enabled states stay.
    void setEditable(bool editable);

    void retranslate() override;
    virtual void retranslateUi();

    // Rows 0 to 3 are periods 1 to 4.
    Vtl15CwgToolButton* startButton(int row) const { return m_startButtons.value(row); }
    Vtl15CwgToolButton* stopButton(int row) const { return m_stopButtons.value(row); }
    Vtl15CwgDateTimeToggle* startEditor(int row) const { return m_startEditors.value(row); }
    Vtl15CwgDateTimeToggle* stopEditor(int row) const { return m_stopEditors.value(row); }
    Vtl15CwgLineEdit* spanField(int row) const { return m_spanFields.value(row); }
    QLabel* memoryLabel() const { return m_ui.label_memory; }
    QLabel* totalLabel() const { return m_ui.label_total; }

signals:
    void signalChanged();

public slots:
    void slotChanged();

private:
    void blockEditorSignals(bool block);
    void updateState();
    void showTotals(quint64 totalNs);
    void showLengthsOfTheSchedule();
    int periodOfRow(int row) const;

    Vtl15CmgMap<int, int> m_periodRows;
    QList<int> m_periods;
    QVector<Vtl15CwgToolButton*> m_startButtons;
    QVector<Vtl15CwgToolButton*> m_stopButtons;
    QVector<Vtl15CwgDateTimeToggle*> m_startEditors;
    QVector<Vtl15CwgDateTimeToggle*> m_stopEditors;
    QList<Vtl15CwgLineEdit*> m_spanFields;
    QVector<Vtl15CwgToolButton*> m_buttonChain;
    QVector<Vtl15CwgDateTimeToggle*> m_editorChain;
    Vtl15CmgMap<int, bool> m_periodEnabled;
    Vtl15CmgMap<int, QList<QWidget*>> m_rowWidgets;

    // The rate and the memory of the last populate, for the estimate after later changes.
    bool m_hasEstimate = false;
    double m_bytesPerSecond = 0.0;
    double m_capacityBytes = 0.0;

    QList<QLabel*> m_pictures;
    Ui_Vtl15CwgDateTimeInterval m_ui{};
};

} // namespace Vtl15
