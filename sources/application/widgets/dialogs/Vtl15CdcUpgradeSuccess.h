#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcUpgradeSuccess.h"

namespace Vtl15 {

// The connection wizard's page after a successful firmware upgrade; OK (or Return) asks the
// wizard to close as accepted. GUI thread.
class Vtl15CdcUpgradeSuccess : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcUpgradeSuccess(QWidget* parent = nullptr);
    ~Vtl15CdcUpgradeSuccess() override = default;

    // The heading in the current language.
    void updateText();
    void retranslate() override;

signals:
    void signalOk();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setShortcuts();

    QString m_template;
    Ui_Vtl15CdcUpgradeSuccess m_ui{};
};

} // namespace Vtl15
