#pragma once

#include <QtWidgets/QMenu>

class QAction;

namespace Vtl15 {

// The context menu of the analysis tables: switches the automatic column widths on and off.
// Only signals; the owning view resizes. GUI thread.
class Vtl15CwmAnalysisGeneralContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit Vtl15CwmAnalysisGeneralContextMenu(QWidget* parent = nullptr);
    ~Vtl15CwmAnalysisGeneralContextMenu() override = default;

    QAction* autoResizeAction() const { return m_autoResize; }
    virtual void retranslate();

protected:
    // The widget the actions and shortcuts belong to: the parent widget, or the menu without one.
    QWidget* owner();

signals:
    void signalAutoResizeChanged(bool bToggled);

private:
    QAction* m_autoResize;
};

} // namespace Vtl15
