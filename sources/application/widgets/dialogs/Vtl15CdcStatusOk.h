#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcStatusOk.h"

namespace Vtl15 {

// Page 1 of the connection wizard: the summary of the connected analyzer (the registry's present
// unit: medium, name, serial number, firmware and hardware version), rebuilt at every showing;
// OK asks the wizard to close as accepted. GUI thread.
class Vtl15CdcStatusOk : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcStatusOk(QWidget* parent = nullptr);
    ~Vtl15CdcStatusOk() override = default;

    void refresh();
    void retranslate() override;

signals:
    void signalAccept();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setShortcuts();
    QString m_template;
    Ui_Vtl15CdcStatusOk m_ui{};
};

} // namespace Vtl15
