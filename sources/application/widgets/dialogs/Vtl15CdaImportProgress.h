#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdaImportProgress.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

class Vtl15CpiProgressData;

// The small non-blocking window beside a download of recorded data: bytes received, transfer
// speed and estimated time to completion from the import model's progress data, or a "switching
// communication mode" page while the analyzer changes its mode before or after the transfer.
// Closing it is refused and asks the owner to abort (signalAbort); the owner deletes it. Its form
// is the Designer form Vtl15CdaImportProgress.ui. GUI thread.
class Vtl15CdaImportProgress : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    // Reads the import presenter's progress data.
    explicit Vtl15CdaImportProgress(QWidget* parent = nullptr);
    // Reads data, which must outlive the window.
    Vtl15CdaImportProgress(const Vtl15CpiProgressData& data, QWidget* parent);
    ~Vtl15CdaImportProgress() override;

    void setSwitchingMode(bool switchingMode);
    void refreshReceived();
    void retranslate() override;

    // The once-a-second update runs while this is true.
    bool isUpdating() const { return m_timerId != 0; }

signals:
    void signalAbort();

public slots:
    void slotUpdateSpeedAndETA();

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setReceived(quint64 bytes);
    void setSpeed(quint64 bytesPerSecond);
    void setRemaining(quint64 seconds);
    void updatePage();
    void stopTimer();

    const Vtl15CpiProgressData& m_data;
    int m_timerId = 0;
    bool m_switchingMode = false;
    Ui_Vtl15CdaImportProgress m_ui{};
};

} // namespace Vtl15
