#pragma once

#include "PlotType.h"
#include "ReportsDataPlot.h"
#include "Vtl15CmstSingleEvent.h"
#include "ui_Vtl15CwiPlot.h"

#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QWidgetAction;

namespace Vtl15 {

class Vtl15IegeScene;

// The window in which a plot of the analysis views is shown: a tool bar (save, print, copy,
// export to CSV, previous and next event, "Set mark", close) around one plot widget, normally a
// composite plot. Saving, printing, copying and exporting go through a short-lived plot support
// object; an export that writes nothing for a fault says why in the status bar;
// the host screen relays the title, navigation and mark signals. Deleted when closed; owns the
// plot widget (its central widget) and shares the scene with it. GUI thread.
class Vtl15CwiPlot : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kPlaceholderWidthPx = 760;
    static constexpr int kPlaceholderHeightPx = 640;

    explicit Vtl15CwiPlot(QWidget* parent = nullptr);
    ~Vtl15CwiPlot() override;

    // Shows the widget (owned from now on) with the scene (shared) installed under the name,
    // translated as the title; the event is the one an event plot shows (default: none) and
    // marked sets the "Set mark" check box. A null scene changes nothing; a null widget keeps
    // only the scene.
    void setPlot(const QSharedPointer<Vtl15IegeScene>& scene, QWidget* widget, const QString& name,
                 const Vtl15CmstSingleEvent& event, bool marked, PlotType sceneOption);
    void setReportData(const Reports::ReportsDataPlot& data);
    const Reports::ReportsDataPlot& reportData() const { return m_reportData; }
    void setExportToCsvAvailable(bool available);
    void setPreviousEnabled(bool enabled);
    void setNextEnabled(bool enabled);
    // Previous, Next, "Set mark" and the two separators together.
    void setEventNavigationVisible(bool visible);

    QString title() const { return m_title; }
    QString name() const { return m_name; }
    QSharedPointer<Vtl15IegeScene> scene() const { return m_scene; }
    const Vtl15CmstSingleEvent& shownEvent() const { return m_shownEvent; }
    QToolBar* toolBar() const { return m_ui.toolBar; }
    QCheckBox* setMarkCheckBox() const { return m_setMarkCheckBox.data(); }
    QAction* setMarkAction() const;
    // The form's actions in their tool-bar order.
    enum FormAction {
        Save = 0,
        Print,
        Copy,
        ExportToCsv,
        Previous,
        Next,
        Close,
        FormActionCount
    };
    QAction* action(FormAction index) const { return m_actions.at(size_t(index)); }

signals:
    void signalWindowActivate(QWidget* pWidget);
    void signalClose(QWidget* pWidget);
    void signalTitleChanged(const QString& rTitle);
    void signalPreviousEventPlot();
    void signalNextEventPlot();
    void signalEventMarked(const Vtl15::Vtl15CmstSingleEvent& event);
    void signalSetCheckedMarkEvents(bool bChecked);

public slots:
    // Stores and shows the title and announces it.
    void setWindowTitle(const QString& rTitle);
    void slotSave();
    void slotPrint();
    void slotCopy();
    void slotExportToCsv();
    void slotPrevious();
    void slotNext();
    // Marks the shown event whatever the check state; nothing without an event.
    void slotEventMarkToggle(bool bB);
    // Sets the check box when the pair names the shown event.
    void slotEventMarkToggleCheckBox(
        const QPair<Vtl15::Vtl15CmstSingleEvent, bool>& eventMarkToggleCheckBox);
    virtual void retranslate();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui_Vtl15CwiPlot m_ui{};
    std::array<QAction*, FormActionCount> m_actions{};
    QSharedPointer<QWidgetAction> m_setMarkAction;
    QSharedPointer<QCheckBox> m_setMarkCheckBox;
    QSharedPointer<QAction> m_separatorBeforePrevious;
    QSharedPointer<QAction> m_separatorBeforeClose;
    QString m_title;
    QString m_name;
    QSharedPointer<Vtl15IegeScene> m_scene;
    Reports::ReportsDataPlot m_reportData;
    Vtl15CmstSingleEvent m_shownEvent;
};

} // namespace Vtl15
