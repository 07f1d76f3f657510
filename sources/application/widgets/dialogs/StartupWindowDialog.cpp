#include "StartupWindowDialog.h"

#include "DescriptiveButton.h"
#include "OptionFileChoice.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15IdgMessages.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace Vtl {

namespace {

constexpr char kIconFolder[] = ":/pixmaps/qssimages/general/";

QIcon actionIcon(const char* file)
{
    return QIcon(QLatin1String(kIconFolder) + QLatin1String(file));
}

Vtl15::Vtl15CpcDisplay& displayOptions()
{
    return Vtl15::Vtl15CagPresenterConfiguration::instance()->configuration()->display();
}

} // namespace

StartupWindowDialog::StartupWindowDialog(QWidget* parent, QAction* setupAndRecordingAction,
                                         QAction* liveModeAction, QAction* recordedDataAction)
    : ActionChoiceDialog(parent)
    , m_setupAndRecordingAction(setupAndRecordingAction)
    , m_liveModeAction(liveModeAction)
    , m_recordedDataAction(recordedDataAction)
{
    setObjectName(QStringLiteral("StartupWindowDialog"));
    // A job the main window does not offer (the connected analyzer cannot do it) is not offered
    // here either: a disabled action would still run when triggered.
    const auto offer = [](DescriptiveButton* button, const QAction* action) {
        button->setEnabled(action == nullptr || action->isEnabled());
    };
    offer(addAction(tr("Set up and recording"),
                    tr("Set up an analyzer and start a power study recording."),
                    actionIcon("hd_icon_config_registration.png"),
                    [this] { runAction(m_setupAndRecordingAction); }),
          m_setupAndRecordingAction);
    offer(addAction(tr("Live mode"),
                    tr("View waveforms, phasors and measurements values in real time."),
                    actionIcon("hd_icon_live_mode.png"), [this] { runAction(m_liveModeAction); }),
          m_liveModeAction);
    offer(addAction(tr("Get recorded data"),
                    tr("Get data from an analyzer. View results in plots and tables. Analyze and "
                       "create reports."),
                    actionIcon("hd_icon_analyze.png"), [this] { runAction(m_recordedDataAction); }),
          m_recordedDataAction);
    addAction(tr("Open data file"),
              tr("Open a saved data file. View results in plots and tables. Analyze and create "
                 "reports."),
              actionIcon("hd_icon_file_open.png"), [this] { openDataFile(); });
    setWindowTitle(tr("Startup window"));
    setInstructionText(tr("Select an action:"));
    setCheckBoxText(tr("Show this window during startup"));
    adjustSize();
    // The natural size may be cut to the screen's room: the descriptions then take more lines,
    // which need more height at the width the dialog has.
    if (layout() && layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    setFixedSize(size());
    setCheckBoxChecked(displayOptions().showStartupWindow());
}

void StartupWindowDialog::done(int result)
{
    // Every way out (an action, Close, Escape, the title bar) passes here: unticking the box and
    // closing is enough to keep the window away at the next start.
    displayOptions().setShowStartupWindow(isCheckBoxChecked());
    const Vtl15::Status saved = Vtl15::Vtl15CagConfigurationTracker::instance()->saveUserSettings();
    ActionChoiceDialog::done(result);
    // The option holds for this run, but a file that was not written does not carry it to the
    // next start: the user is told rather than finding the window back unasked.
    if (saved != Vtl15::Status_Ok)
        Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_OperationError);
}

void StartupWindowDialog::placeWithin(const QRect& workArea)
{
    if (!workArea.isValid())
        return;
    const int left = workArea.left() + std::max(0, (workArea.width() - width()) / 2);
    const int top = workArea.top() + std::max(0, (workArea.height() - height()) / 2);
    move(left, top);
}

void StartupWindowDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    ActionChoiceDialog::keyPressEvent(event);
}

void StartupWindowDialog::runAction(QAction* action)
{
    accept();
    if (action && action->isEnabled())
        action->activate(QAction::Trigger);
}

void StartupWindowDialog::openDataFile()
{
    accept();
    Vtl15::OptionFileChoice* files = Vtl15::OptionFileChoice::installed();
    if (!files) {
        qWarning() << "no file choice registered";
        return;
    }
    // A cancelled choice gives an empty name, which the dispatcher ignores.
    Vtl15::Vtl15CagMimeDispatcher::instance()->dispatchFile(
        files->chooseFile(Vtl15::FileDialogType_OpenAnalysis));
}

} // namespace Vtl
