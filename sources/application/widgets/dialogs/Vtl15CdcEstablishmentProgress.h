#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcEstablishmentProgress.h"

namespace Vtl15 {

// Page 6 of the connection wizard: "Setting up connection..." with the transfer commander's
// progress while a slow link (radio, Wi-Fi, GSM, TCP) is set up, from 0 at every showing;
// Cancel asks the wizard to cancel. GUI thread (the progress arrives queued).
class Vtl15CdcEstablishmentProgress : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcEstablishmentProgress(QWidget* parent = nullptr);
    ~Vtl15CdcEstablishmentProgress() override = default;

    void refreshText();
    void setProgress(int percent);
    int progress() const;
    void retranslate() override;

signals:
    void signalCancel();

public slots:
    // A fraction 0 to 1, rounded to percent.
    void slotUpdateProgess(float fProgress);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Escape on Cancel: setting the button's text replaces its shortcut by the text's mnemonic.
    void setShortcuts();

    Ui_Vtl15CdcEstablishmentProgress m_ui{};
    QString m_template;
};

} // namespace Vtl15
