#pragma once

#include "Vtl15Cdg.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdeEraseData.h"

#include <QtCore/QPointer>

#include <array>

namespace Vtl15 {

class EraseDataScreens;

// The "Data removal" dialog of the main window: for each of the four measurement points of the
// connected analyzer the share of its memory card that the point's recordings take, the removal
// of the ticked points' data and the format of the whole card. It builds the tasks for the
// present unit, queues them with the task admiral and reacts to every completion the admiral
// relays, telling them apart by operation type. Run with exec() on the caller's stack; the
// "Card formatting" notice it shows during a format is its own and goes with it. GUI thread.
class Vtl15CdeEraseData : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;

    // screens: the main window's screens, asked after a format; may be null (then the format
    // ends without re-reading the settings).
    explicit Vtl15CdeEraseData(QWidget* parent = nullptr, EraseDataScreens* screens = nullptr);
    ~Vtl15CdeEraseData() override;

    void retranslate() override;

    QCheckBox* pointCheckBox(int index) const;
    QProgressBar* pointProgressBar(int index) const;
    QLabel* pointUsageLabel(int index) const;
    // Set from a queued removal or format until its success notice.
    bool isAwaitingResult() const { return m_awaiting != Awaiting_Nothing; }
    // The "Card formatting" notice of the last format; null before one.
    Vtl15Cdg* formatProgressDialog() const { return m_formatProgressDialog.data(); }

public slots:
    void slotButtonRemove();
    void slotButtonFormat();
    void slotButtonClose();
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotSelectPoints();
    void slotConnectionChanged(bool connected);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyPointAvailability();
    void requestPointSizes();
    void concludeFailure(int type);
    void updateButtons(bool enabled);
    void showMemory();
    void concludeFormat();

    EraseDataScreens* m_screens = nullptr;
    // Deleted with the dialog (or with its parent window, whichever goes first).
    QPointer<Vtl15Cdg> m_formatProgressDialog;
    // What the dialog queued and has not announced yet. The admiral relays every window's
    // completions, so a removal's notice waits for a removal and a format's for a format. A
    // format that re-reads the settings ends with the reading queued after it, not with one
    // that was under way before.
    enum Awaiting {
        Awaiting_Nothing,
        Awaiting_Removal,
        Awaiting_Format,
        Awaiting_FormatSettings
    };
    Awaiting m_awaiting = Awaiting_Nothing;
    ::Ui_Vtl15CdeEraseData m_ui{};
    // The form's widgets of points 1 to 4.
    std::array<QLabel*, kPointCount> m_pictures{};
    std::array<QCheckBox*, kPointCount> m_boxes{};
    std::array<QProgressBar*, kPointCount> m_bars{};
    std::array<QLabel*, kPointCount> m_usages{};
};

} // namespace Vtl15
