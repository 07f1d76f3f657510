#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcDeviceLocked.h"

namespace Vtl15 {

// Page 5 of the connection wizard: the analyzer is locked after too many refused PINs; its one
// button (Close) asks the wizard to cancel. GUI thread.
class Vtl15CdcDeviceLocked : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcDeviceLocked(QWidget* parent = nullptr);
    ~Vtl15CdcDeviceLocked() override = default;

    void retranslate() override;

signals:
    void signalAccept();

private:
    QString m_template;
    Ui_Vtl15CdcDeviceLocked m_ui{};
};

} // namespace Vtl15
