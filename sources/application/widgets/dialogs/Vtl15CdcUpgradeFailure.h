#pragma once

#include "Vtl15CwgWidget.h"

class QTextEdit;
class QToolButton;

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
    QString m_template;
    QTextEdit* m_text = nullptr;
    QToolButton* m_button = nullptr;
};

} // namespace Vtl15
