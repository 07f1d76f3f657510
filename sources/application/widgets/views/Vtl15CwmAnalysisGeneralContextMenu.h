#pragma once

#include <QtWidgets/QMenu>

class QAction;

namespace Vtl15 {

// The context menu of the analysis tables: switches the automatic adjustment of the column
// widths on and off (on at the start). Its action is a child of the parent widget. GUI thread.
class Vtl15CwmAnalysisGeneralContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit Vtl15CwmAnalysisGeneralContextMenu(QWidget* parent = nullptr);
    ~Vtl15CwmAnalysisGeneralContextMenu() override;

    QAction* autoResizeAction() const { return m_autoResize; }
    virtual void retranslate();

protected:
    // The widget the actions and shortcuts of a derived menu belong to: the parent widget, or the
    // menu without one.
    QWidget* owner();

signals:
    void signalAutoResizeChanged(bool bToggled);

private:
    QAction* m_autoResize = nullptr;
};

} // namespace Vtl15
