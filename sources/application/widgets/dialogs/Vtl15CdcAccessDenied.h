#pragma once

#include "Vtl15CwgWidget.h"

class QTextEdit;
class QToolButton;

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
    QTextEdit* m_text = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_cancel = nullptr;
};

} // namespace Vtl15
