#pragma once

#include "Vtl15CwgWidget.h"

class QProgressBar;
class QTextEdit;
class QToolButton;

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
    QString m_template;
    QTextEdit* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QToolButton* m_cancel = nullptr;
};

} // namespace Vtl15
