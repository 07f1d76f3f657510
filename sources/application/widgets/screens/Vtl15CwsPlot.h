#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15Iws.h"
#include "ui_Vtl15CwsPlot.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>

namespace Vtl15 {

// A plot window: the MDI frame of one plot window, whose title it shows and whose navigation and
// mark signals it relays; it closes when the plot window is destroyed. A pinned plot window
// keeps its place in the controller's list of plot windows when activated and is never reused
// for a pair of event plots; only the controller pins it.
class Vtl15CwsPlot : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsPlot(QWidget* parent = nullptr);
    ~Vtl15CwsPlot() override;

    // The embedded plot window; null once it is gone.
    Vtl15CwiPlot* plotWindow() const { return m_plotWindow.data(); }

    // Pins the window for good.
    void setPinned() { m_pinned = true; }
    bool isPinned() const { return m_pinned; }
    void setPlotText(const QString& text) { m_plotText = text; }
    QString plotText() const { return m_plotText; }

    void retranslate() override { }

signals:
    void signalPreviousEventPlot();
    void signalNextEventPlot();
    void signalEventMarked(const Vtl15::Vtl15CmstSingleEvent& event);
    void signalEventMarkedCheckBox(
        const QPair<Vtl15::Vtl15CmstSingleEvent, bool>& eventMarkToggleCheckBox);

public slots:
    // The title of the sub-window that holds the screen; nothing outside one.
    void slotTitleChanged(const QString& rTitle);

private:
    Ui_Vtl15CwsPlot m_ui{};
    bool m_pinned = false;
    // The form's plot window, which may go first.
    QPointer<Vtl15CwiPlot> m_plotWindow;
    QString m_plotText;
};

} // namespace Vtl15
