#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbRemove.h"

namespace Vtl15 {

// The page of the analyzer database window that asks before one registered analyzer is removed.
// It names the entry at its stored visible row, removes that row itself on Remove and then
// reports acceptance. GUI thread.
class Vtl15CdbRemove : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbRemove(QWidget* parent = nullptr);
    ~Vtl15CdbRemove() override = default;

    void setIndex(int row) { m_index = row; }
    int index() const { return m_index; }
    // Rebuilds the question from the template for the entry at the stored row.
    void updateQuestion();
    QString question() const;

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();

public slots:
    void slotRemove(bool bChecked = false);
    void slotCancel(bool bChecked = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_htmlTemplate;
    int m_index = 0;
    Vtl15CmgAnalyzerUnit m_unit;
    Ui_Vtl15CdbRemove m_ui{};
};

} // namespace Vtl15
