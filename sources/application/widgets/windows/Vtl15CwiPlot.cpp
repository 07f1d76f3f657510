/*
 * Shows one plot in a main window that can be embedded, with a tool bar for saving, printing,
 * copying, CSV export, stepping between events and marking the shown event. setPlot supplies the
 * scene, the widget and the event; the output slots then work on whatever the central widget is at
 * that moment. Stepping and marking are only announced by signals, and the owner answers with a
 * new setPlot call or through slotEventMarkToggleCheckBox. The constructor has to build the form
 * before it wires actions, and the destructor releases the shared and scoped objects in a fixed
 * order.
 */
#include "Vtl15CwiPlot.h"

#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwgpCompositePlotMarkers.h"
#include "Vtl15IegeScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QWidgetAction>

namespace Vtl15 {

namespace {

// The form's own context: the plot names and the mark check box are translated with its texts.
const char* const kContext = "Vtl15CwiPlot";
// The macro only marks the text for the translation tools; translated() looks it up at run time,
// so a language change can fetch it again.
const char* const kSetMarkText = QT_TRANSLATE_NOOP("Vtl15CwiPlot", "Set mark");
const char* const kSetMarkStyle = "color: black; padding-left: 5px;";
const char* const kUnequalLengthsText =
    QT_TRANSLATE_NOOP("Vtl15CwiPlot",
                      "The plotted lines have different numbers of samples: "
                      "nothing was exported.");
const char* const kWriteFailedText =
    QT_TRANSLATE_NOOP("Vtl15CwiPlot", "The CSV file could not be written.");

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

Vtl15CwiPlot::Vtl15CwiPlot(QWidget* parent)
    : QMainWindow(parent)
{
    m_ui.setupUi(this);
    // In the order of FormAction.
    m_actions = {m_ui.actionSave,     m_ui.actionPrint, m_ui.actionCopy, m_ui.actionExportToCsv,
                 m_ui.actionPrevious, m_ui.actionNext,  m_ui.actionClose};
    // Read once here; this class does not follow a later change of the setting.
    const bool textUnderIcon = Vtl15CagPresenterConfiguration::instance()
                                   ->configuration()
                                   ->display()
                                   .isTextUnderIconOnToolBar();
    m_ui.toolBar->setToolButtonStyle(textUnderIcon ? Qt::ToolButtonTextUnderIcon
                                                   : Qt::ToolButtonIconOnly);

    connect(action(Close), &QAction::triggered, this, &QWidget::close);
    connect(action(Save), &QAction::triggered, this, &Vtl15CwiPlot::slotSave);
    connect(action(Print), &QAction::triggered, this, &Vtl15CwiPlot::slotPrint);
    connect(action(Copy), &QAction::triggered, this, &Vtl15CwiPlot::slotCopy);
    connect(action(ExportToCsv), &QAction::triggered, this, &Vtl15CwiPlot::slotExportToCsv);
    connect(action(Previous), &QAction::triggered, this, &Vtl15CwiPlot::slotPrevious);
    connect(action(Next), &QAction::triggered, this, &Vtl15CwiPlot::slotNext);

    m_setMarkCheckBox.reset(new QCheckBox(translated(kSetMarkText)));
    m_setMarkCheckBox->setStyleSheet(QString::fromLatin1(kSetMarkStyle));
    // The action is the check box's owner by Qt; the window keeps both only to release them in
    // its own order, so the check box is taken from the action before either goes.
    m_setMarkAction.reset(new QWidgetAction(m_ui.toolBar));
    m_setMarkAction->setDefaultWidget(m_setMarkCheckBox.data());
    // Connected to clicked, which setChecked does not emit. Setting the box from
    // signalSetCheckedMarkEvents therefore does not come back as a user's toggle.
    connect(m_setMarkCheckBox.data(), &QCheckBox::clicked, this,
            &Vtl15CwiPlot::slotEventMarkToggle);
    connect(this, &Vtl15CwiPlot::signalSetCheckedMarkEvents, m_setMarkCheckBox.data(),
            &QCheckBox::setChecked);
    // The event navigation sits between the form's first two separators; "Set mark" (a widget
    // action, which a form cannot hold) goes in front of the second one. The window releases
    // both separators itself, as it does the check box.
    const QList<QAction*> bar = m_ui.toolBar->actions();
    // Takes the action directly in front of Previous, and below the one in front of Close: with
    // Previous at index 5, index 4 is taken. The form must keep a separator in both places,
    // because these pointers delete what they hold.
    m_separatorBeforePrevious.reset(bar.at(bar.indexOf(action(Previous)) - 1));
    m_separatorBeforeClose.reset(bar.at(bar.indexOf(action(Close)) - 1));
    m_ui.toolBar->insertAction(m_separatorBeforeClose.data(), m_setMarkAction.data());

    // Stands in as the central widget until setPlot replaces it; QMainWindow then deletes it.
    auto* placeholder = new QWidget;
    placeholder->setFixedSize(kPlaceholderWidthPx, kPlaceholderHeightPx);
    setCentralWidget(placeholder);

    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    // QMainWindow makes itself a top-level window by default; this flag lets it sit inside its
    // parent. Changing the flags hides the widget, so show() has to come afterwards.
    setWindowFlags(Qt::Widget);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

Vtl15CwiPlot::~Vtl15CwiPlot()
{
    // The action would delete its default widget; the shared pointer does it instead.
    if (m_setMarkAction && m_setMarkCheckBox)
        m_setMarkAction->releaseWidget(m_setMarkCheckBox.data());
    // Gives up this window's share of the scene while the plot widget still exists, since
    // QMainWindow deletes its children only after this body.
    m_scene.reset();
    m_separatorBeforePrevious.reset();
    m_separatorBeforeClose.reset();
    m_setMarkCheckBox.reset();
    m_setMarkAction.reset();
}

QAction* Vtl15CwiPlot::setMarkAction() const
{
    return m_setMarkAction.data();
}

void Vtl15CwiPlot::retranslate()
{
    m_ui.retranslateUi(this);
    // m_name holds the untranslated name, so the title can be looked up again in the new language.
    // Before the first plot it is empty and the title is left alone.
    if (!m_name.isEmpty())
        setWindowTitle(translated(m_name.toUtf8().constData()));
    if (m_setMarkCheckBox)
        m_setMarkCheckBox->setText(translated(kSetMarkText));
}

// A null scene changes nothing. A null widget replaces the held scene but leaves the shown widget,
// title, event and mark as they were. A widget that is not a composite plot is shown without being
// given the scene.
void Vtl15CwiPlot::setPlot(const QSharedPointer<Vtl15IegeScene>& scene, QWidget* widget,
                           const QString& name, const Vtl15CmstSingleEvent& event, bool marked,
                           PlotType sceneOption)
{
    if (!scene)
        return;
    m_scene = scene;
    if (!widget)
        return;
    m_name = name;
    if (auto* plot = qobject_cast<Vtl15CwgpCompositePlot*>(widget))
        plot->setScene(m_scene.data(), sceneOption);
    setCentralWidget(widget);
    setWindowTitle(translated(name.toUtf8().constData()));
    m_shownEvent = event;
    emit signalSetCheckedMarkEvents(marked);
}

void Vtl15CwiPlot::setReportData(const Reports::ReportsDataPlot& data)
{
    // Copies three parts only; the other fields of m_reportData keep their values.
    m_reportData.setUser(data.user());
    m_reportData.setGeneralInfo(data.generalInfo());
    m_reportData.setLocationText(data.locationText());
}

void Vtl15CwiPlot::setExportToCsvAvailable(bool available)
{
    action(ExportToCsv)->setVisible(available);
    action(ExportToCsv)->setEnabled(available);
}

void Vtl15CwiPlot::setPreviousEnabled(bool enabled)
{
    action(Previous)->setEnabled(enabled);
}

void Vtl15CwiPlot::setNextEnabled(bool enabled)
{
    action(Next)->setEnabled(enabled);
}

void Vtl15CwiPlot::setEventNavigationVisible(bool visible)
{
    action(Previous)->setVisible(visible);
    action(Next)->setVisible(visible);
    m_setMarkAction->setVisible(visible);
    // The separators go with the buttons, so no stray lines remain on the tool bar.
    m_separatorBeforePrevious->setVisible(visible);
    m_separatorBeforeClose->setVisible(visible);
}

// Hides the non-virtual QWidget method: a call through a base pointer skips both the stored title
// and the signal.
void Vtl15CwiPlot::setWindowTitle(const QString& rTitle)
{
    m_title = rTitle;
    QMainWindow::setWindowTitle(rTitle);
    emit signalTitleChanged(rTitle);
}

void Vtl15CwiPlot::slotSave()
{
    if (!centralWidget())
        return;
    Vtl15CewPlotSupport support;
    support.saveImage(centralWidget());
}

void Vtl15CwiPlot::slotPrint()
{
    if (!centralWidget())
        return;
    Vtl15CewPlotSupport support;
    support.print(centralWidget(), m_reportData);
}

void Vtl15CwiPlot::slotCopy()
{
    if (!centralWidget())
        return;
    Vtl15CewPlotSupport support;
    support.copyToClipboard(centralWidget());
}

void Vtl15CwiPlot::slotExportToCsv()
{
    // Only a plot with markers can be exported; for any other central widget the slot does
    // nothing.
    auto* plot = qobject_cast<Vtl15CwgpCompositePlotMarkers*>(centralWidget());
    if (!plot)
        return;
    Vtl15CewPlotSupport support;
    switch (support.exportCsv(plot, m_reportData.generalInfo().characteristicsCode())) {
    case Vtl15CewPlotSupport::CsvResult::UnequalLengths:
        // Shown without a timeout, so it stays until a later export replaces or clears it.
        m_ui.statusbar->showMessage(translated(kUnequalLengthsText));
        break;
    case Vtl15CewPlotSupport::CsvResult::WriteFailed:
        m_ui.statusbar->showMessage(translated(kWriteFailedText));
        break;
    case Vtl15CewPlotSupport::CsvResult::Written:
    case Vtl15CewPlotSupport::CsvResult::Cancelled:
    case Vtl15CewPlotSupport::CsvResult::NoLines: m_ui.statusbar->clearMessage(); break;
    }
}

void Vtl15CwiPlot::slotPrevious()
{
    emit signalPreviousEventPlot();
}

void Vtl15CwiPlot::slotNext()
{
    emit signalNextEventPlot();
}

void Vtl15CwiPlot::slotEventMarkToggle(bool bB)
{
    // The new check state is not passed on; receivers get the event alone. A default-constructed
    // event means that none is shown, and nothing is sent.
    Q_UNUSED(bB)
    if (m_shownEvent != Vtl15CmstSingleEvent())
        emit signalEventMarked(m_shownEvent);
}

void Vtl15CwiPlot::slotEventMarkToggleCheckBox(
    const QPair<Vtl15::Vtl15CmstSingleEvent, bool>& eventMarkToggleCheckBox)
{
    // Marks for other events are ignored: if event A is shown and B is marked elsewhere, the box
    // keeps A's state.
    if (eventMarkToggleCheckBox.first == m_shownEvent)
        emit signalSetCheckedMarkEvents(eventMarkToggleCheckBox.second);
}

bool Vtl15CwiPlot::event(QEvent* event)
{
    // Sent before QMainWindow handles the event, so receivers still get a live window. They must
    // drop the pointer afterwards, because an accepted close deletes the window.
    if (event->type() == QEvent::Close)
        emit signalClose(this);
    else if (event->type() == QEvent::WindowActivate)
        emit signalWindowActivate(this);
    return QMainWindow::event(event);
}

void Vtl15CwiPlot::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts update without a
    // call from the owner.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Vtl15
