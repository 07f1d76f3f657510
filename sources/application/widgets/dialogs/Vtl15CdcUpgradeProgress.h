#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcUpgradeProgress.h"

namespace Vtl15 {

// The connection wizard's page that follows an accepted firmware upgrade: the firmware
// updater's progress (a fraction 0 to 1, delivered queued from the commander's thread) as
// percent, from 0 at each showing. The upgrade cannot be cancelled: Cancel stays disabled.
// GUI thread.
class Vtl15CdcUpgradeProgress : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcUpgradeProgress(QWidget* parent = nullptr);
    ~Vtl15CdcUpgradeProgress() override = default;

    void setProgress(int percent);
    int progress() const;
    // The heading in the current language.
    void updateText();
    void retranslate() override;

signals:
    void signalCancel();

public slots:
    void slotUpgradeProgess(float fProgress);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Escape on Cancel: setting the button's text replaces its shortcut by the text's mnemonic.
    void setShortcuts();

    Ui_Vtl15CdcUpgradeProgress m_ui{};
    QString m_template;
};

} // namespace Vtl15
