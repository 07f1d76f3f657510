/*
 * Runs a QWizard whose pages edit one document in place, with a side panel listing them. The
 * constructor fixes the measurement point, takes two backups (a settings file and a copy in
 * memory) and only then creates the pages, so that reject() can undo their changes. createPages()
 * ties setting controllers to pages through callbacks and links the pages last to first, since
 * each page needs its follower's id. After a page change all pages are refreshed before the side
 * panel is told. reject() restores before it closes; accept() closes first and then shows the
 * settings screen.
 */
#include "ConfigurationWizard.h"

#include "ButtonGroupWidgetAdapter.h"
#include "ConfigurationWizardAnalyzerPage.h"
#include "ConfigurationWizardFinalPage.h"
#include "ConfigurationWizardPresetPage.h"
#include "ConfigurationWizardServices.h"
#include "ConfigurationWizardSettingPage.h"
#include "ConfigurationWizardSidePanel.h"
#include "EstimatedRecordingTimeWidget.h"
#include "EstimatedRecordingTimeWidgetController.h"
#include "ListSettingsControllers.h"
#include "TimePeriodsSettingsController.h"
#include "TransducerSettingsWidgetController.h"
#include "TransducerWidget.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgDateTimeInterval.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15ImgModuleDescription.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15MessageId.h"
#include "WizardModels.h"
#include "WizardSettingsFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QTransform>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>

namespace Vtl {
namespace wizards {

namespace {

constexpr char kTemporaryFileName[] = "temp.settings";
constexpr char kStyleSheet[] = "QAbstractButton { color: black; }QLabel { color: white; }"
                               "QRadioButton { color: white; }color: white;";
constexpr char kLogo[] = "://pixmaps/qssimages/general/hd_icon_config_registration_2.png";
constexpr int kButtonIconSize = 24;
constexpr int kButtonMinimumWidth = 100;
constexpr int kButtonMinimumHeight = 31;
// The confirmation's affirmative answer.
constexpr int kConfirmed = 1;
constexpr int kLocalSource = 0;
constexpr int kUnlimitedColumn = 0;
constexpr int kVoltageButtonsPerColumn = 6;
constexpr int kProbesButtonsPerColumn = 10;
constexpr int kIntervalButtonsPerColumn = 5;

using Controller = std::shared_ptr<SettingsWidgetController>;
using Controllers = ConfigurationWizardSettingPage::Controllers;

QToolButton* toolButton(const QString& text, const QIcon& icon)
{
    // Created without a parent; QWizard::setButton() takes ownership when the button is installed.
    auto* button = new QToolButton;
    button->setText(text);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
    // The text stands under the icon: the button is never smaller than both need, whatever
    // room the fixed-size wizard leaves its button row.
    button->setMinimumSize(
        QSize(kButtonMinimumWidth, kButtonMinimumHeight).expandedTo(button->sizeHint()));
    return button;
}

QIcon rotatedIcon(const char* path, qreal degrees)
{
    // Lets one arrow picture serve two directions: 0 degrees for Next, 180 for Back.
    return QIcon(QPixmap(QString::fromLatin1(path)).transformed(QTransform().rotate(degrees)));
}

// The connection diagram of the current point's mains system at its nominal frequency, for its
// analyzer model.
QPixmap mainsPicture(const Vtl15::Vtl15Cps& document)
{
    const Vtl15::Vtl15CpsGeneral& general = document.currentMeasurementPoint().general();
    const Vtl15::Vtl15IsxpsAnalyzerModels* models = Vtl15::Vtl15IsxpsAnalyzerModels::installed();
    // Without an installed model list or a chosen analyzer there is no model name to look up, and
    // the search runs with an empty one.
    const QString model =
        models && general.analyzer() ? models->moduleName(general.analyzer()) : QString();
    // The first module whose description carries the model's id supplies the picture. Null modules
    // and modules without a description are passed over, and no match gives a null pixmap.
    for (Vtl15::Vtl15IcgMainModule* module : wizardModules()) {
        const Vtl15::Vtl15ImgModuleDescription* description =
            module ? module->moduleDescription() : nullptr;
        if (description && description->moduleId() == model)
            return QPixmap(
                description->mainsPicture(general.mainsType(), general.nominalFrequencyCode()));
    }
    return QPixmap();
}

} // namespace

ConfigurationWizard::ConfigurationWizard(Vtl15::Vtl15Cps& document, QWidget* parent)
    : QWizard(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_sidePanel(new ConfigurationWizardSidePanel(this))
    , m_temporaryDir(std::make_unique<QTemporaryDir>())
    , m_document(document)
{
    // An empty path is the sign that there is no backup file; the constructor and reject() both
    // test for it.
    m_temporaryFilePath = m_temporaryDir->isValid()
        ? QDir(m_temporaryDir->path()).filePath(QString::fromLatin1(kTemporaryFileName))
        : QString();

    setObjectName(QStringLiteral("ConfigurationWizard"));
    setWindowTitle(tr("Recording settings wizard"));
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    setSideWidget(m_sidePanel);
    resize(kWidth, kHeight);
    setFixedSize(kWidth, kHeight);
    setWizardStyle(QWizard::ClassicStyle);
    setPixmap(QWizard::LogoPixmap, QPixmap(QString::fromLatin1(kLogo)));

    // Connected before any page exists, so the first page shown is also announced to the pages and
    // the side panel.
    connect(this, &QWizard::currentIdChanged, this, &ConfigurationWizard::currentPageChanged);

    // Must precede the backups and the pages: both backups then hold point 0 as the current one,
    // and code such as mainsPicture() and isScheduledStart(), which reads the current point, works
    // on it.
    m_document.setCurrentMeasurementPointNumber(Vtl15::Vtl15CmgMeasurementPointNumber(0));
    ConfigurationWizardServices* services = ConfigurationWizardServices::installed();
    if (services)
        services->resetRecordingSettingsScreen();

    // Taken before createPages(), because the pages receive the live document and may change it
    // from then on.
    m_snapshot = std::make_unique<Vtl15::Vtl15Cps>();
    *m_snapshot = m_document;
    // A failed backup is only logged and the wizard still opens: reject() falls back on m_snapshot
    // when the file cannot be read.
    if (m_temporaryFilePath.isEmpty()
        || writeWizardSettings(m_document, m_temporaryFilePath) != Vtl15::Status_Ok)
        qWarning() << "Can't save temporary configuration";

    createPages();
    replaceButtons();
}

ConfigurationWizard::~ConfigurationWizard()
{
    // The pages go while the wizard still stands, so that QWizard never deletes one itself.
    m_pages.clear();
    m_temporaryFilePath.clear();
    // QTemporaryDir removes its folder with everything in it when destroyed, so the backup file
    // ends here.
    m_temporaryDir.reset();
    m_snapshot.reset();
    // Deleted by hand after the pages. A QObject leaves its parent when it dies, so the base class
    // does not delete the panel a second time.
    delete m_sidePanel;
    m_sidePanel = nullptr;
}

bool ConfigurationWizard::isScheduledStart() const
{
    // Reads the document at each call, so the answer follows the start mode as the user changes
    // it.
    return m_document.currentMeasurementPoint().additional().startMode() == kScheduledStartMode;
}

// Creates the pages from the last to the first, with their controllers. The callbacks capture
// controllers as shared pointers by value, which keeps them alive after this function returns. The
// pages survive it because appendPage() stores them in m_pages.
void ConfigurationWizard::createPages()
{
    const QString voltageTitle =
        QCoreApplication::translate("Vtl15CwvPoint", "Voltage transducers");
    const QString currentTitle =
        QCoreApplication::translate("Vtl15CwvPoint", "Current transducers");

    // Triggering.
    Controller startMode = std::make_shared<WizardStartModeSettingsController>(
        std::make_unique<ButtonGroupWidgetAdapter>(kUnlimitedColumn));
    auto triggering = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{startMode}, tr("Triggering"),
        tr("Please select recording trigger"), nullptr, QString(),
        QStringLiteral(":/pixmaps/qssimages/general/clock.png"),
        ConfigurationWizardImagePage::Orientation_Horizontal);

    auto finalPage = std::make_shared<ConfigurationWizardFinalPage>(this, m_document);

    // Measurement interval with the estimated recording time; the interval is the norm's while
    // EN 50160 recording is on.
    Controller averaging = std::make_shared<WizardAveragingTimeSettingsController>(
        std::make_unique<ButtonGroupWidgetAdapter>(kIntervalButtonsPerColumn));
    Controller estimate = std::make_shared<EstimatedRecordingTimeWidgetController>(
        new EstimatedRecordingTimeWidget(this));
    auto interval = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{averaging, estimate}, tr("Measurement interval"),
        tr("Please select measurement interval"),
        [estimate](ConfigurationWizardSettingPage& page, SettingsWidgetController&) {
            // Reloads the estimate from the page's document, so it is worked out from the settings
            // as they stand then, not as they were when the page was built.
            estimate->load(kLocalSource, page.document());
        },
        tr("<b>Remember!</b> Lower measurement interval time will result in greater volume of "
           "registered data. If you plan long term recording consider setting higher "
           "measurement interval time."),
        QStringLiteral(":/pixmaps/qssimages/general/pocket_clock.png"),
        ConfigurationWizardImagePage::Orientation_Vertical);

    // Probes with the current transducers.
    Controller clamps = std::make_shared<ClampsTypeSettingsController>(
        std::make_unique<DecoratedButtonGroupWidgetAdapter>(kProbesButtonsPerColumn, QString()));
    Controller currentTransducer = std::make_shared<CurrentTransducerSettingsWidgetController>(
        new TransducerWidget(currentTitle, QStringLiteral("A")));
    auto probes = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{clamps, currentTransducer}, tr("Probes type"),
        tr("Please select probes type"),
        [clamps, currentTransducer](ConfigurationWizardSettingPage& page,
                                    SettingsWidgetController&) {
            // Both controllers of the page are reloaded, whichever one the callback was given: its
            // controller argument is left unused.
            currentTransducer->load(kLocalSource, page.document());
            clamps->load(kLocalSource, page.document());
        },
        QString(), QStringLiteral(":/pixmaps/qssimages/general/clamp.png"),
        ConfigurationWizardImagePage::Orientation_Horizontal);

    // Nominal voltage with the voltage transducers.
    Controller nominalVoltage = std::make_shared<NominalUnSettingsController>(
        std::make_unique<DecoratedButtonGroupWidgetAdapter>(kVoltageButtonsPerColumn, tr("[V]")));
    Controller voltageTransducer = std::make_shared<VoltageTransducerSettingsWidgetController>(
        new TransducerWidget(voltageTitle, QCoreApplication::translate("Vtl15CwvPoint", "V")));
    auto voltage = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{nominalVoltage, voltageTransducer}, tr("Nominal voltage Un"),
        tr("Please select nominal voltage Un value"),
        [nominalVoltage, voltageTransducer](ConfigurationWizardSettingPage& page,
                                            SettingsWidgetController&) {
            // As on the probes page, the transducers are loaded first and the button group after
            // them.
            voltageTransducer->load(kLocalSource, page.document());
            nominalVoltage->load(kLocalSource, page.document());
        },
        QString(), QStringLiteral(":/pixmaps/qssimages/general/newanalyzer_v4.png"),
        ConfigurationWizardImagePage::Orientation_Horizontal);

    Controller frequency = std::make_shared<WizardNominalFnSettingsController>(
        std::make_unique<DecoratedButtonGroupWidgetAdapter>(kUnlimitedColumn, tr("[Hz]")));
    auto nominalFrequency = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{frequency}, tr("Nominal frequency fn"),
        tr("Please select nominal frequency fn value"), nullptr, QString(),
        QStringLiteral(":/pixmaps/qssimages/general/newanalyzer_hz5.png"),
        ConfigurationWizardImagePage::Orientation_Horizontal);

    Controller mains = std::make_shared<WizardMainsSystemSettingsController>(
        std::make_unique<ButtonGroupWidgetAdapter>(kUnlimitedColumn));
    auto mainsSystem = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{mains}, tr("Mains system"), tr("Please select mains system"),
        [](ConfigurationWizardSettingPage& page, SettingsWidgetController&) {
            // The picture depends on mains type, frequency and analyzer, so it is looked up again
            // from the document each time the callback runs.
            page.setImage(mainsPicture(page.document()));
        },
        QString(), QString(), ConfigurationWizardImagePage::Orientation_Horizontal);
    // Gives the page its first picture from the document as it stands now; the callback above
    // replaces it later.
    mainsSystem->setImage(mainsPicture(m_document));

    auto preset = std::make_shared<ConfigurationWizardPresetPage>(this, m_document);
    auto analyzer = std::make_shared<ConfigurationWizardAnalyzerPage>(this, m_document);

    // The template recursion appends the last argument first. finalPage gets id 0 and next id -1,
    // triggering gets id 1 with next 0, and so on up to analyzer with id 8 and next 7, which is
    // returned as start. The ids must match the PageId enum, so changing the order or number of
    // pages here means changing the enum too.
    const int start = addPages(-1, analyzer, preset, mainsSystem, nominalFrequency, voltage, probes,
                               interval, triggering, finalPage);
    // Needed because QWizard otherwise starts at the lowest id, which is the final page's 0.
    setStartId(start);
    m_sidePanel->setStartId(start);

    Controller periods =
        std::make_shared<TimePeriodsSettingsController>(new Vtl15::Vtl15CwgDateTimeInterval);
    auto schedule = ConfigurationWizardSettingPage::create(
        this, m_document, Controllers{periods}, tr("Recording schedule"),
        tr("Please set up recording schedule"),
        [periods](ConfigurationWizardSettingPage& page, SettingsWidgetController&) {
            periods->load(kLocalSource, page.document());
        },
        QString(), QString(), ConfigurationWizardImagePage::Orientation_Horizontal);
    // Appended after the run, so it gets id 9 although it comes late in the sequence. Its follower
    // is the one triggering already has, the final page with id 0. A scheduled start thus leads 1,
    // 9, 0 and any other start mode 1, 0.
    const int scheduleId = appendPage(schedule, triggering->defaultNextId());
    // The condition is passed as a function, not as a value, because the start mode may still
    // change after the pages are built. It captures the wizard, which clears its pages in its
    // destructor.
    triggering->addTransition([this] { return isScheduledStart(); }, scheduleId);
    // Comes last, since the schedule page and its transition were added after the panel learned
    // its start id.
    m_sidePanel->relayout();
}

void ConfigurationWizard::replaceButtons()
{
    // setButton() replaces the wizard's standard button but keeps its role, so Cancel still leads
    // to reject() and Finish to accept().
    setButton(
        QWizard::CancelButton,
        toolButton(tr("Cancel"),
                   QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png"))));
    setButton(
        QWizard::FinishButton,
        toolButton(tr("Finish"),
                   QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_configm_action.png"))));
    setButton(QWizard::NextButton,
              toolButton(tr("Next"), rotatedIcon(":/pixmaps/qssimages/general/icon_next.png", 0)));
    setButton(
        QWizard::BackButton,
        toolButton(tr("Back"), rotatedIcon(":/pixmaps/qssimages/general/icon_next.png", 180)));
}

void ConfigurationWizard::showEvent(QShowEvent* event)
{
    // The base class goes first, so that the frame is measured after its own show handling.
    QWizard::showEvent(event);
    // The outermost window of the parents: the main window, also when a dialog opened the
    // wizard.
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    while (host && host->parentWidget())
        host = host->parentWidget()->window();
    // Without a visible host there is nothing to centre on, and the wizard keeps the position it
    // was given.
    if (!host || !host->isVisible())
        return;
    int top = host->geometry().top();
    if (auto* main = qobject_cast<QMainWindow*>(host)) {
        // menuWidget() returns null for a window without a menu bar, whereas menuBar() would
        // create one. With a visible menu, top becomes its bottom edge in screen coordinates.
        if (QWidget* menu = main->menuWidget(); menu && menu->isVisible())
            top = menu->mapToGlobal(QPoint(0, menu->height())).y();
    }
    const QRect frame = frameGeometry();
    const QRect area = host->geometry();
    // Centred on the host but never above top. For a host at (100, 50) sized 1200 x 800, the
    // centre is (699, 449); a 920 x 700 frame then goes to (239, 99). With the menu ending at 120,
    // y becomes 120 instead.
    QPoint place(area.center().x() - frame.width() / 2,
                 qMax(top, area.center().y() - frame.height() / 2));
    // Across, the wizard stays on the screen; down, the menu bar stays readable before the
    // wizard's bottom edge, which a low screen may cut.
    if (const QScreen* shown = host->screen()) {
        const QRect room = shown->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the wizard is
        // wider than the screen. On a screen from 0 to 799, a 920 wide frame gives -121, which is
        // raised to 0, so the left edge stays visible.
        place.setX(qBound(room.left(), place.x(), qMax(room.left(), room.right() - frame.width())));
        place.setY(qMax(room.top(), place.y()));
    }
    // move() places the frame's corner, not the client area's, which is why the sums above use
    // frameGeometry().
    move(place);
}

int ConfigurationWizard::appendPage(const std::shared_ptr<ConfigurationWizardPage>& page,
                                    int nextId)
{
    // Returning -1 for a null page passes on through addPages(): the page before it then gets -1
    // as its follower.
    if (!page)
        return -1;
    // addPage() gives one more than the highest id in use, or 0 for the first page. Ids therefore
    // depend on the order of calls alone.
    const int id = addPage(page.get());
    // The id is stored in the page before the panel and m_pages receive it, because wizardPage()
    // finds pages by page->id().
    page->setId(id);
    page->setDefaultNextId(nextId);
    m_sidePanel->addItem(id, page->title(), page);
    // This shared pointer keeps the page alive for as long as the wizard uses it; the base class
    // only knows the raw pointer.
    m_pages.append(page);
    return id;
}

ConfigurationWizardPage* ConfigurationWizard::wizardPage(int id) const
{
    for (const std::shared_ptr<ConfigurationWizardPage>& page : m_pages) {
        if (page->id() == id)
            return page.get();
    }
    return nullptr;
}

void ConfigurationWizard::currentPageChanged(int id)
{
    // All pages are refreshed, not just the one entered, since a choice on one page may change
    // what another shows. This comes before the panel is told of the change.
    for (const std::shared_ptr<ConfigurationWizardPage>& page : m_pages)
        page->refresh();
    m_sidePanel->pageChanged(id);
}

// Escape and the title bar's close button come here as well, since QDialog routes both to
// reject(). Returning early leaves the dialog visible and the document untouched.
void ConfigurationWizard::reject()
{
    if (Vtl15::Vtl15IdgMessages::exec(Vtl15::Message_ExitWizard) != kConfirmed)
        return;
    // Starts as a value other than Status_Ok, so an empty backup path goes straight to the
    // snapshot branch below.
    Vtl15::Status status = Vtl15::Status_NotSet;
    if (!m_temporaryFilePath.isEmpty())
        status = readWizardSettings(m_document, m_temporaryFilePath);
    if (status != Vtl15::Status_Ok) {
        qWarning() << "Can't save temporary configuration";
        // The changes are undone all the same, from the copy taken with the backup.
        const Vtl15::Vtl15CmgMeasurementPointNumber current =
            m_document.currentMeasurementPointNumber();
        m_document = *m_snapshot;
        m_document.setCurrentMeasurementPointNumber(current);
        m_document.setAutomaticAccessories(m_document.automaticAccessories());
    }
    // Reached only after the document is restored, by either way, so the main window never becomes
    // active over the abandoned changes.
    if (ConfigurationWizardServices* services = ConfigurationWizardServices::installed())
        services->activateMainWindow();
    QWizard::reject();
}

void ConfigurationWizard::accept()
{
    // An exchange that ends after the wizard was closed another way shows nothing more.
    if (!isVisible())
        return;
    // The base class validates the current page and hides the wizard only if that succeeds. It
    // returns nothing, so visibility is what tells the two outcomes apart.
    QWizard::accept();
    // The current page refused to be left: the wizard stays open.
    if (isVisible())
        return;
    // The settings screen opens only once the wizard is hidden, and nothing is shown when no
    // services are installed.
    if (ConfigurationWizardServices* services = ConfigurationWizardServices::installed())
        services->showRecordingSettingsScreen();
}

} // namespace wizards
} // namespace Vtl
