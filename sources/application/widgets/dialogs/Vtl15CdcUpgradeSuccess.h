#pragma once

#include "Vtl15CwgWidget.h"

class QTextEdit;
class QToolButton;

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
    QString m_template;
    QTextEdit* m_text = nullptr;
    QToolButton* m_button = nullptr;
};

} // namespace Vtl15
