#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcUpgradeFailure.h"

namespace Vtl15 {

// The connection wizard's page after a failed firmware upgrade; Close (or Return) asks the
// wizard to close as cancelled. GUI thread.
class Vtl15CdcUpgradeFailure : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcUpgradeFailure(QWidget* parent = nullptr);
    ~Vtl15CdcUpgradeFailure() override = default;

    // The heading in the current language.
    void updateText();
    void retranslate() override;

signals:
    void signalClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setShortcuts();

    QString m_template;
    Ui_Vtl15CdcUpgradeFailure m_ui{};
};

} // namespace Vtl15
