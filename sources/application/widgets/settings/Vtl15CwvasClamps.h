#pragma once

#include "Vtl15Iwvas.h"
#include "ui_Vtl15CwvasClamps.h"

#include <QtCore/QTimer>

namespace Vtl15 {

// The probes page of the analyzer-settings screen: the orientation of the four current probes
// (L1, L2, L3, N), each flipped and sent to the connected analyzer at once, and above them the
// probe type of the analyzer's current point, or the probes it detected when the point uses
// automatic detection (then polled once a second). Its form is the Designer form
// Vtl15CwvasClamps.ui. GUI thread.
class Vtl15CwvasClamps : public Vtl15Iwvas
{
    Q_OBJECT

public:
    static constexpr int kAccessoryPollMs = 1000;
    static constexpr quint8 kAutomaticClamps = 16;

    explicit Vtl15CwvasClamps(QWidget* parent = nullptr);
    ~Vtl15CwvasClamps() override;

    // The clamps type of the analyzer's current point as last determined (16 automatic).
    quint8 currentClampsType() const { return m_currentClampsType; }
    bool isAccessoryPolling() const { return m_accessoryTimer.isActive(); }

    void retranslate() override;
    void onTaskCompleted(const Vtl15CmgTask& task) override;
    void onConnectionChanged(bool connected) override;

public slots:
    void slotSet(bool bChecked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void determineClampsType(const Vtl15CmgTask& task);
    void updateAccessoryPolling();
    void pollAccessories();
    void readSettings();
    void refresh();
    void updateLabels();

    QTimer m_accessoryTimer;
    bool m_analyzerConnected = false;
    quint8 m_currentClampsType = 0;
    Ui_Vtl15CwvasClamps m_ui{};
    // The probes' labels and buttons in column order.
    QLabel* m_labels[4] = {};
    QToolButton* m_buttons[4] = {};
};

} // namespace Vtl15
