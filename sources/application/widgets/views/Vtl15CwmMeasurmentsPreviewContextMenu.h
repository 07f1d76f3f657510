#pragma once

#include "Vtl15CwmAnalysisGeneralContextMenu.h"

class QShortcut;

namespace Vtl15 {

// The context menu of the measurements table: the column-width switch, "Select all" and "Copy to
// clipboard", the last two also by their standard keys on the parent widget. GUI thread.
class Vtl15CwmMeasurmentsPreviewContextMenu : public Vtl15CwmAnalysisGeneralContextMenu
{
    Q_OBJECT

public:
    explicit Vtl15CwmMeasurmentsPreviewContextMenu(QWidget* parent = nullptr);
    ~Vtl15CwmMeasurmentsPreviewContextMenu() override = default;

    QAction* selectAllAction() const { return m_selectAll; }
    QAction* copyAction() const { return m_copy; }
    void retranslate() override;

signals:
    void signalCopyToClipboard();
    void signalSelectAll();

private:
    QAction* m_selectAll;
    QAction* m_copy;
    QShortcut* m_selectAllShortcut;
    QShortcut* m_copyShortcut;
};

} // namespace Vtl15
