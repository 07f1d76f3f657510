#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcAccessDenied.h"

namespace Vtl15 {

// Page 4 of the connection wizard: the analyzer refused the PIN, with the warning that three
// refused attempts lock it for ten minutes; Back returns to the PIN page. GUI thread.
class Vtl15CdcAccessDenied : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcAccessDenied(QWidget* parent = nullptr);
    ~Vtl15CdcAccessDenied() override = default;

    void retranslate() override;

signals:
    void signalBack();
    void signalCancel();

private:
    QString m_template;
    Ui_Vtl15CdcAccessDenied m_ui{};
};

} // namespace Vtl15
