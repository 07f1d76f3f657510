/*
 * Lets the user pick a norm and its report options, previews the choice and hands it out as plain
 * values. Recording collects what the archive says, openingEntries derives the preselection from
 * it, showEntries puts that into the widgets and entries() reads them back. A Reading joins a
 * Recording, the list of norm files and an Entries, and answers what the report will contain
 * without touching a widget. A change of norm goes through followNorm, which renews m_norm, the
 * preview and the visible option groups. slotAccept closes the dialog only when failure() returns
 * no text.
 */
#include "Vtl15CdrStandardChoice.h"

#include "ComboChoiceWidth.h"
#include "NormTracker.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestEN50160PresentationProvider.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMinimumCurrent.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IdrStandardPreview.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include <QtCore/QtDebug>
#include <QtGui/QIcon>
#include <QtGui/QScreen>

#include <cmath>

namespace Vtl15 {

namespace {

const char* const kIconFolder = ":/pixmaps/qssimages/general/";

// Mains type codes whose recordings have phase-to-phase voltages, and of three-phase mains.
const QList<int> kLineVoltageMains = {2, 3, 8, 10};
// phaseCount gives 3 for a code in this list, such as 4, and 1 for every other code, unknown ones
// included.
const QList<int> kThreePhaseMains = {3, 4, 5, 6, 9, 11, 12, 15, 16};
// Model types whose recordings carry no phase-to-phase voltages.
const QList<int> kNoLineVoltageModels = {2, 3, 4};

// The predicates of the previewed norm the form follows.
struct Traits
{
    bool harmonicsExtended = false;
    bool noSync = false;
    bool percentile = false;
    bool oddWithoutIeee = false;
    bool nec = false;
    bool micro = false;
    bool ieee = false;
    bool ieeeHv = false;
    bool ecuador = false;

    // Asks the norm for all predicates at once, so the rows of kVisibility are plain tests on
    // flags. Several flags can hold together, which is why rows join them with || or rule one out,
    // as with ecuador.
    explicit Traits(const Norm& norm)
        : harmonicsExtended(norm.hasVoltageHarmonicsExtended())
        , noSync(norm.hasNoSyncFrequency())
        , percentile(norm.hasVoltagePercentile())
        , oddWithoutIeee(norm.hasOddHarmonicLimits())
        , nec(norm.isNec22087())
        , micro(norm.isMicroinstallations())
        , ieee(norm.isIeee519())
        , ieeeHv(norm.isIeee519Above161kV())
        , ecuador(norm.isEcuadorian())
    {
    }
};

// Which option group a norm shows, by object name.
struct VisibilityRow
{
    // The widget's object name in the form. updateVisibility uses the result of findChild
    // directly, so a row must name a widget that exists there; renaming one in the form means
    // renaming it here.
    const char* name;
    // A plain function pointer: the lambdas of the table convert to it because they capture
    // nothing, and must stay that way.
    bool (*shown)(const Traits&);
};

// The rows do not depend on each other. Example: a norm for which only noSync holds shows
// groupBox_generateReport, frame_harmonics, frame_ull, frame_RVC, groupBox_excludeData and
// groupBox_mainsType, and hides the other ten.
const VisibilityRow kVisibility[] = {
    {"groupBox_generateReport",
     [](const Traits& t) {
         // The OR of the conditions of the frame_ rows and the micro-installation row below, so
         // the box shows when at least one of them does; an Ecuadorian norm hides it whatever else
         // holds. A new frame with another condition has to be added here too.
         return (t.harmonicsExtended || t.percentile || t.noSync || t.micro) && !t.ecuador;
     }},
    {"frame_harmonics", [](const Traits& t) { return t.noSync; }},
    {"frame_ull", [](const Traits& t) { return t.harmonicsExtended || t.noSync; }},
    {"frame_RVC", [](const Traits& t) { return t.percentile || t.noSync; }},
    {"frame_voltages", [](const Traits& t) { return t.harmonicsExtended; }},
    {"frame_tangent", [](const Traits& t) { return t.harmonicsExtended; }},
    {"frame_events", [](const Traits& t) { return t.harmonicsExtended; }},
    {"frame_min_max", [](const Traits& t) { return t.harmonicsExtended; }},
    {"generate_microinstallation", [](const Traits& t) { return t.micro; }},
    {"groupBox_IscValue", [](const Traits& t) { return t.oddWithoutIeee || t.ieee; }},
    {"groupBox_TDDSettings_ilTDDBasic", [](const Traits& t) { return t.oddWithoutIeee || t.ieee; }},
    {"groupBox_TDDSettings_ilTDDAdditional", [](const Traits& t) { return t.ieee; }},
    {"groupBox_HVDC", [](const Traits& t) { return t.ieeeHv; }},
    {"groupBox_NEC22087", [](const Traits& t) { return t.nec; }},
    {"groupBox_excludeData", [](const Traits& t) { return !t.nec; }},
    {"groupBox_mainsType", [](const Traits& t) { return t.noSync && !t.ecuador; }},
};

// The load current of an "Auto" choice as the program shows numbers: in the user's locale, two
// decimals, "---" for none.
QString formatCurrent(double value)
{
    constexpr int kDecimals = 2;
    constexpr int kFixedMode = 1;
    return Vtl15CegTextFormater(QString(), QString(), kDecimals, kFixedMode)
        .formatValue(float(value));
}

} // namespace

QString Vtl15CdrStandardChoice::flagsMinimumFirmware(const QString& modelName)
{
    return Vtl15CmgModelCatalogue::instance().flaggedDataMinimumFirmware(modelName);
}

Vtl15CdrStandardChoice::Recording
Vtl15CdrStandardChoice::Recording::fromArchive(const Vtl15IeaArchiver& archive)
{
    Recording recording;
    const Vtl15CestGeneralPresentationProvider provider(archive);
    const Vtl15CpsGeneral& general = provider.general();
    recording.normName = general.normName();
    recording.normMicroinstallations = general.isNormMicroinstallations();
    recording.normIeee519 = general.isNormIeee519();
    recording.mainsType = general.mainsType();
    recording.analyzerType = general.analyzerType();
    // The capabilities can be null; the norm families then keep their default value, and
    // listedNormFiles asks the tracker with that.
    if (const Vtl15IpsRecordingCapabilities* capabilities = general.analyzerRecordingCapabilities())
        recording.normFamilies = capabilities->normFamilies();
    // The one clamp type selects both the minimum and the nominal current, so the two values that
    // the threshold check receives later belong to the same clamps.
    const quint8 clamps = general.clampsType();
    recording.minimumCurrentActive = general.minimumCurrent().isChecked();
    recording.minimumCurrent = general.minimumCurrent().value(clamps);
    recording.nominalCurrent = general.clampsNominalCurrent(clamps);
    recording.nominalVoltage = general.nominalVoltage(true);
    // Nothing below reads this object. It is built for its last two arguments, which is where
    // normFile and norm get their values.
    const Vtl15CestEN50160PresentationProvider stored(archive, recording.normFile, recording.norm);
    // The catalogue tells the R26-family models apart by their serial numbers.
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    // The version and the model's minimum are kept as a pair, because canExcludeFlaggedData
    // compares the one with the other.
    recording.firmwareVersion = identity.version();
    recording.flagsMinimumFirmware =
        Vtl15CdrStandardChoice::flagsMinimumFirmware(identity.analyzerName());
    return recording;
}

bool Vtl15CdrStandardChoice::Recording::canExcludeFlaggedData() const
{
    // Versions compare as numbers ("10.00" is above "9.99"); "9.99" is never reached.
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmwareVersion, flagsMinimumFirmware);
}

bool Vtl15CdrStandardChoice::Recording::hasLineVoltages() const
{
    // Both tests have to pass: mains type 3 gives true with analyzer type 1, but false with
    // analyzer type 2.
    return kLineVoltageMains.contains(mainsType) && !kNoLineVoltageModels.contains(analyzerType);
}

int Vtl15CdrStandardChoice::Recording::phaseCount() const
{
    return kThreePhaseMains.contains(mainsType) ? 3 : 1;
}

QStringList Vtl15CdrStandardChoice::Recording::listedNormFiles() const
{
    return NormTracker::normFiles(normFamilies);
}

// Compares field by field, the currents exactly and without a tolerance. A field added to Entries
// has to be added here as well, or two entries that differ only in it count as equal.
bool Vtl15CdrStandardChoice::Entries::operator==(const Entries& other) const
{
    return normSource == other.normSource && listedIndex == other.listedIndex
        && exclusion == other.exclusion && harmonics40 == other.harmonics40
        && lineVoltages == other.lineVoltages && onlyPercentile95 == other.onlyPercentile95
        && tangentPhi == other.tangentPhi && rapidVoltageChanges == other.rapidVoltageChanges
        && minMax == other.minMax && events == other.events
        && synchronousConnection == other.synchronousConnection && hvdc == other.hvdc
        && loadCurrentAutoBasic == other.loadCurrentAutoBasic
        && loadCurrentAutoAdditional == other.loadCurrentAutoAdditional
        && loadCurrentBasic == other.loadCurrentBasic
        && loadCurrentAdditional == other.loadCurrentAdditional
        && shortCircuitCurrent == other.shortCircuitCurrent
        && deviceNominalCurrent == other.deviceNominalCurrent
        && circuitBreakerRating == other.circuitBreakerRating
        && microinstallation == other.microinstallation;
}

// The result is the number of the radioButton_exclude_ button to preselect: 1 for a norm without
// synchronisation frequency, 0 for the others. Choice 2 is left to the user.
int Vtl15CdrStandardChoice::exclusionFor(const Norm& norm)
{
    return norm.hasNoSyncFrequency() ? 1 : 0;
}

Vtl15CdrStandardChoice::Entries Vtl15CdrStandardChoice::openingEntries(const Recording& recording,
                                                                       const QStringList& normFiles)
{
    // The form's defaults, then what the recording says.
    Entries entries;
    // With an empty list the index is -1, for which Reading finds no file. Otherwise the first
    // norm is preselected, also when the recorded norm is the chosen source.
    entries.listedIndex = normFiles.isEmpty() ? -1 : 0;
    // No norm stored with the recording: only the list can be chosen from.
    if (recording.normFile.isEmpty())
        entries.normSource = Entries::ListedNorm;
    // Has to follow the two settings above: the temporary Reading finds the norm from normSource
    // and listedIndex, and the exclusion depends on that norm.
    entries.exclusion = exclusionFor(Reading(recording, normFiles, entries).norm());
    entries.lineVoltages = recording.hasLineVoltages();
    entries.microinstallation =
        Vtl15CdrGenerateRaportMicroinstallation::openingEntries(recording.phaseCount());
    return entries;
}

// Resolves the chosen source to a file name and a norm. m_norm is a pointer to the shared default
// norm, to the norm inside the passed recording or to the tracker's own, and is never null; the
// recording must therefore outlive this object.
Vtl15CdrStandardChoice::Reading::Reading(const Recording& recording, const QStringList& normFiles,
                                         Entries entries)
    : m_recording(recording)
    , m_entries(std::move(entries))
{
    // An empty list (a model without norm families) has no listed norm: an empty name and the
    // default norm, which the acceptance refuses.
    static const Norm none;
    m_norm = &none;
    if (m_entries.normSource == Entries::RecordedNorm) {
        m_normFile = recording.normFile;
        m_norm = &recording.norm;
    } else if (m_entries.normSource == Entries::ListedNorm) {
        // value() gives an empty string for an index outside the list, such as -1, and the default
        // norm set above then stays in place.
        m_normFile = normFiles.value(m_entries.listedIndex);
        if (!m_normFile.isEmpty())
            m_norm = &NormTracker::instance()->normProperties(m_normFile);
    }
}

// An exclusion of -1, no button checked, makes the choice incomplete only where the recording lets
// flagged data be excluded; elsewhere the entry has no effect.
bool Vtl15CdrStandardChoice::Reading::isComplete() const
{
    return m_entries.normSource != Entries::NoNorm
        && (!m_recording.canExcludeFlaggedData() || m_entries.exclusion >= 0);
}

int Vtl15CdrStandardChoice::Reading::excludeData() const
{
    // This test comes first because the entry may hold another value: for a norm without
    // synchronisation frequency openingEntries sets 1 even when the firmware is too old, and the
    // answer must still be 0.
    if (!m_recording.canExcludeFlaggedData())
        return 0;
    if (m_entries.exclusion < 0) {
        qWarning("invalid choice");
        return 0;
    }
    return m_entries.exclusion;
}

int Vtl15CdrStandardChoice::Reading::harmonicsCount() const
{
    // The 40 or 25 choice belongs to frame_harmonics, which is shown for these norms alone; for
    // the others the order comes from the norm's tolerances and the entry is ignored.
    if (m_norm->hasNoSyncFrequency())
        return m_entries.harmonics40 ? 40 : 25;
    return m_norm->tolerances().maxHarmonicOrder();
}

bool Vtl15CdrStandardChoice::Reading::includeLineVoltages() const
{
    // Repeats the condition of the frame_ull row in kVisibility, so that a setting left in the
    // hidden frame does not count. The two have to change together; the next two getters follow
    // the frames for voltages and tangent in the same way.
    return (m_norm->hasVoltageHarmonicsExtended() || m_norm->hasNoSyncFrequency())
        && m_entries.lineVoltages;
}

bool Vtl15CdrStandardChoice::Reading::onlyPercentile95() const
{
    return m_norm->hasVoltageHarmonicsExtended() && m_entries.onlyPercentile95;
}

bool Vtl15CdrStandardChoice::Reading::showTanPhi() const
{
    return m_norm->hasVoltageHarmonicsExtended() && m_entries.tangentPhi;
}

bool Vtl15CdrStandardChoice::Reading::synchronousConnection() const
{
    // A norm that does not offer the mains type choice counts as synchronously connected: the
    // answer is true whatever the entry holds. Only a norm without synchronisation frequency can
    // give false.
    return !m_norm->hasNoSyncFrequency() || m_entries.synchronousConnection;
}

bool Vtl15CdrStandardChoice::Reading::isLoadCurrentAutoBasic() const
{
    // True needs both a norm with these limits and the Auto button. False can therefore mean a
    // manual current or a norm for which the question does not arise.
    return (m_norm->hasOddHarmonicLimits() || m_norm->isIeee519())
        && m_entries.loadCurrentAutoBasic;
}

bool Vtl15CdrStandardChoice::Reading::isLoadCurrentAutoAdditional() const
{
    return (m_norm->hasOddHarmonicLimits() || m_norm->isIeee519())
        && m_entries.loadCurrentAutoAdditional;
}

void Vtl15CdrStandardChoice::Reading::fillMicroinstallationSettings(
    Reports::ReportsMicroinstallationSettings& settings) const
{
    // Works from the entries and not from the panel, so it serves a Reading made without a dialog.
    Vtl15CdrGenerateRaportMicroinstallation::fillSettings(m_entries.microinstallation, settings,
                                                          m_recording.phaseCount() == 1);
}

Vtl15CdrStandardChoice::Vtl15CdrStandardChoice(QWidget* parent,
                                               QSharedPointer<Vtl15CmaAnalysisContex> context,
                                               double autoLoadCurrentBasic,
                                               double autoLoadCurrentAdditional,
                                               QString basicSuffix, QString additionalSuffix)
    : Vtl15CwgDialog(parent)
    , m_context(context)
{
    // Without a context or an archiver the recording keeps its default values and the dialog is
    // built from those.
    if (m_context && m_context->archiver())
        m_recording = Recording::fromArchive(*m_context->archiver());
    construct(autoLoadCurrentBasic, autoLoadCurrentAdditional, basicSuffix, additionalSuffix);
}

Vtl15CdrStandardChoice::Vtl15CdrStandardChoice(QWidget* parent,
                                               QSharedPointer<Vtl15CmaAnalysisContex> context,
                                               const Recording& recording,
                                               double autoLoadCurrentBasic,
                                               double autoLoadCurrentAdditional,
                                               QString basicSuffix, QString additionalSuffix)
    : Vtl15CwgDialog(parent)
    , m_context(context)
    , m_recording(recording)
{
    // The recording is taken as given; the archive behind the context is not read for it.
    construct(autoLoadCurrentBasic, autoLoadCurrentAdditional, basicSuffix, additionalSuffix);
}

Vtl15CdrStandardChoice::~Vtl15CdrStandardChoice() = default;

// The shared body of both constructors, run once after m_recording is set. The order matters: the
// form first, then the norm list, the connections, the opening entries and the norm that follows
// from them, and last the texts, which need the currents and titles stored earlier.
void Vtl15CdrStandardChoice::construct(double autoLoadCurrentBasic,
                                       double autoLoadCurrentAdditional, const QString& basicSuffix,
                                       const QString& additionalSuffix)
{
    m_autoLoadCurrentBasic = autoLoadCurrentBasic;
    m_autoLoadCurrentAdditional = autoLoadCurrentAdditional;
    m_flaggingSupported = m_recording.canExcludeFlaggedData();
    m_lineVoltagesAvailable = m_recording.hasLineVoltages();

    m_ui.setupUi(this);
    // The dialog grows to the longest norm name; on a screen too narrow for it the list and the
    // tooltip give it whole.
    fitToWidestChoice(m_ui.comboBox_norm);
    showLongChoices(m_ui.comboBox_norm);
    installPreview();
    m_basicTitle = tr("TDD settings") + QLatin1Char(' ') + basicSuffix;
    m_additionalTitle = tr("TDD settings") + QLatin1Char(' ') + additionalSuffix;
    applyIcons();

    // Filled before the opening entries are made, because those depend on m_normFiles, and before
    // the list's signal is connected.
    fillNormList();
    connect(m_ui.toolButton_Accept, &QToolButton::clicked, this,
            &Vtl15CdrStandardChoice::slotAccept);
    connect(m_ui.toolButton_Cancel, &QToolButton::clicked, this,
            &Vtl15CdrStandardChoice::slotCancel);
    connect(m_ui.comboBox_norm, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    // clicked is sent for user actions only, so the setChecked calls in showEntries do not start a
    // change of norm.
    connect(m_ui.radioButton_analyzer, &QRadioButton::clicked, this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    connect(m_ui.radioButton_user, &QRadioButton::clicked, this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    // The manual field can be edited only while Auto is off. It is also the context object of the
    // connection, so the lambda is not called once the field is gone.
    connect(m_ui.radioButton_ilAutoBasic, &QRadioButton::toggled, m_ui.value_ilManualBasic,
            [this](bool on) { m_ui.value_ilManualBasic->setEnabled(!on); });
    connect(m_ui.radioButton_ilAutoAdditional, &QRadioButton::toggled,
            m_ui.value_ilManualAdditional,
            [this](bool on) { m_ui.value_ilManualAdditional->setEnabled(!on); });

    // No norm stored with the recording: only the list can be chosen from.
    m_ui.radioButton_analyzer->setEnabled(!m_recording.normFile.isEmpty());
    // showEntries leaves this panel alone; its opening state comes from this call, with the same
    // conductor count that openingEntries uses.
    m_ui.generate_microinstallation->setNumberOfChannels(phaseCount());
    // What the dialog preselects is what openingEntries says, and nothing else.
    showEntries(openingEntries(m_recording, m_normFiles));
    // Called directly because showEntries raises no change of norm. slotNormSelectionChanged would
    // also set the exclusion again, which the opening entries have already done.
    followNorm();

    m_ui.groupBox_excludeData->setEnabled(m_flaggingSupported);
    m_ui.frame_ull->setEnabled(m_lineVoltagesAvailable);
    // toggled is sent only when a button changes, so an Auto button that is already checked in the
    // form sends nothing; the two manual fields get their opening state here.
    m_ui.value_ilManualBasic->setEnabled(false);
    m_ui.value_ilManualAdditional->setEnabled(false);
    // The posted language change applies the texts again once exec() runs; they are there
    // from the start for callers that look for a choice by its text.
    retranslate();
}

// The preview of the installed factory takes the place of the form's empty one. It is made
// after the form: the buttons below it move behind its widgets in the tab order.
void Vtl15CdrStandardChoice::installPreview()
{
    const Vtl15IdrStandardPreview::Factory factory = Vtl15IdrStandardPreview::factory();
    // Made in the scroll area's viewport, where setWidget leaves it: a built preview moved to
    // another parent has its whole tree (some 1,700 widgets) styled again under the
    // application's style sheet, which took a fifth of the dialog's making.
    m_preview = factory ? factory(m_ui.scrollArea->viewport()) : nullptr;
    // Without a factory the form's own empty widget stays, and m_preview is null; followNorm tests
    // for that before using it.
    if (m_preview == nullptr)
        return;
    QWidget* previewWidget = m_preview->widget();
    previewWidget->setObjectName(QStringLiteral("preview"));
    // The scroll area takes ownership of the new widget and deletes the one it held, so the form's
    // pointer has to be set to the new one right after.
    m_ui.scrollArea->setWidget(previewWidget);
    m_ui.preview = previewWidget;
    // The last of the preview's widgets that takes the focus, in the order of the chain.
    QWidget* lastInPreview = previewWidget->focusPolicy() != Qt::NoFocus ? previewWidget : nullptr;
    // The focus chain is a ring, so the walk ends when it comes back to the preview. Widgets
    // outside the preview are passed over: in a chain of preview, A, B, Accept, where B takes no
    // focus, the result is A.
    for (QWidget* widget = previewWidget->nextInFocusChain(); widget != previewWidget;
         widget = widget->nextInFocusChain()) {
        if (previewWidget->isAncestorOf(widget) && widget->focusPolicy() != Qt::NoFocus)
            lastInPreview = widget;
    }
    // A preview in which nothing takes the focus leaves the tab order of the form as it is.
    if (lastInPreview == nullptr)
        return;
    QWidget::setTabOrder(lastInPreview, m_ui.toolButton_Accept);
    QWidget::setTabOrder(m_ui.toolButton_Accept, m_ui.toolButton_Cancel);
}

void Vtl15CdrStandardChoice::applyIcons()
{
    const bool large = Vtl15CagScreenGeometry().isHighResolution();
    m_ui.toolButton_Accept->setIcon(QIcon(QLatin1String(kIconFolder)
                                          + (large ? QStringLiteral("hd_") : QString())
                                          + QStringLiteral("icon_preview_norm_report.png")));
}

void Vtl15CdrStandardChoice::fillNormList()
{
    // clear() and the first addItem change the current index; blocked, they do not reach
    // slotNormSelectionChanged while the list is half filled.
    const QSignalBlocker blocker(m_ui.comboBox_norm);
    m_ui.comboBox_norm->clear();
    // Row n of the combo box is entry n of m_normFiles. listedNormFile and Reading rely on this,
    // so the box must not be sorted or given extra rows on its own.
    m_normFiles = m_recording.listedNormFiles();
    const NormTracker* tracker = NormTracker::instance();
    for (const QString& file : m_normFiles) {
        const QString iconPath = tracker->countryDefinitionForFile(file);
        m_ui.comboBox_norm->addItem(iconPath.isEmpty() ? QIcon() : QIcon(iconPath),
                                    tracker->normTitle(file));
    }
}

void Vtl15CdrStandardChoice::retranslate()
{
    // A call before the form is built finds no button and has nothing to translate.
    if (m_ui.toolButton_Accept == nullptr)
        return;
    // Sets every text of the form again, the group titles and Auto labels included, so the texts
    // with the caller's suffixes and currents have to be written after it.
    m_ui.retranslateUi(this);
    // What the caller and the recording give.
    m_ui.groupBox_TDDSettings_ilTDDBasic->setTitle(m_basicTitle);
    m_ui.groupBox_TDDSettings_ilTDDAdditional->setTitle(m_additionalTitle);
    m_ui.radioButton_ilAutoBasic->setText(
        tr("Auto (%1) A").arg(formatCurrent(m_autoLoadCurrentBasic)));
    m_ui.radioButton_ilAutoAdditional->setText(
        tr("Auto (%1) A").arg(formatCurrent(m_autoLoadCurrentAdditional)));
    // A hidden dialog is not resized here, since showEvent fits it anyway.
    if (isVisible())
        fitToTexts();
}

void Vtl15CdrStandardChoice::showEvent(QShowEvent* event)
{
    // Fitted at each showing, so texts that changed while the dialog was hidden are taken into
    // account.
    fitToTexts();
    Vtl15CwgDialog::showEvent(event);
}

void Vtl15CdrStandardChoice::fitToTexts()
{
    // The form's first size holds the shortest texts; the language's own are often wider, and
    // the preview reads best with the height it asks for, as far as the screen has it.
    const QSize least = minimumSizeHint();
    // The minimum width only grows: going back to a language with shorter texts does not narrow
    // the dialog.
    setMinimumWidth(qMax(minimumWidth(), least.width()));
    // The height is the larger of the present and the preferred one, then cut to the screen less
    // the frame allowance. Example: 600 px now and 900 px preferred give 900, or 800 where the
    // screen leaves only 800. The minimum height is applied last and wins even over the screen
    // limit.
    int height = qMax(this->height(), sizeHint().height());
    if (const QScreen* shown = screen())
        height = qMin(height, shown->availableGeometry().height() - kFrameAllowancePx);
    resize(qMax(width(), least.width()), qMax(height, least.height()));
}

QString Vtl15CdrStandardChoice::listedNormFile() const
{
    // The index is -1 while nothing is selected or the list is empty; the result is then an empty
    // string, not an invalid access.
    const int index = m_ui.comboBox_norm->currentIndex();
    return index >= 0 && index < m_normFiles.size() ? m_normFiles.at(index) : QString();
}

bool Vtl15CdrStandardChoice::isChoiceComplete() const
{
    return reading().isComplete();
}

// A snapshot of the widgets with no judgement on whether an option applies to the norm; that is
// the task of Reading. showEntries is its counterpart, and an option added to one has to be added
// to the other.
Vtl15CdrStandardChoice::Entries Vtl15CdrStandardChoice::entries() const
{
    Entries entries;
    entries.normSource = m_ui.radioButton_analyzer->isChecked() ? Entries::RecordedNorm
        : m_ui.radioButton_user->isChecked()                    ? Entries::ListedNorm
                                                                : Entries::NoNorm;
    entries.listedIndex = m_ui.comboBox_norm->currentIndex();
    // -1 stands for no button checked, which isComplete and excludeData treat as a missing choice.
    entries.exclusion = m_ui.radioButton_exclude_0->isChecked() ? 0
        : m_ui.radioButton_exclude_1->isChecked()               ? 1
        : m_ui.radioButton_exclude_2->isChecked()               ? 2
                                                                : -1;
    entries.harmonics40 = m_ui.radioButton_harmonics_1->isChecked();
    entries.lineVoltages = m_ui.radioButton_ull_0->isChecked();
    entries.onlyPercentile95 = m_ui.radioButton_voltages_0->isChecked();
    entries.tangentPhi = m_ui.radioButton_show_tangent->isChecked();
    entries.rapidVoltageChanges = m_ui.radioButton_rvc_include->isChecked();
    entries.minMax = m_ui.radioButton_show_min_max->isChecked();
    entries.events = m_ui.radioButton_show_events->isChecked();
    entries.synchronousConnection = m_ui.radioButton_mainsType_0->isChecked();
    entries.hvdc = m_ui.radioButton_HVDC_on->isChecked();
    entries.loadCurrentAutoBasic = m_ui.radioButton_ilAutoBasic->isChecked();
    entries.loadCurrentAutoAdditional = m_ui.radioButton_ilAutoAdditional->isChecked();
    entries.loadCurrentBasic = m_ui.value_ilManualBasic->value();
    entries.loadCurrentAdditional = m_ui.value_ilManualAdditional->value();
    entries.shortCircuitCurrent = m_ui.IscUserValue->value();
    entries.deviceNominalCurrent = m_ui.DNCValue->value();
    entries.circuitBreakerRating = m_ui.CBRValue->value();
    entries.microinstallation = m_ui.generate_microinstallation->entries();
    return entries;
}

// Built anew at each call, so the answers follow the widgets without any cached state. It can
// point into m_recording and must not be kept longer than the dialog.
Vtl15CdrStandardChoice::Reading Vtl15CdrStandardChoice::reading() const
{
    return Reading(m_recording, m_normFiles, entries());
}

void Vtl15CdrStandardChoice::showEntries(const Entries& entries)
{
    // The norm list's index without the reset of a user's change of norm.
    {
        const QSignalBlocker blocker(m_ui.comboBox_norm);
        m_ui.comboBox_norm->setCurrentIndex(entries.listedIndex);
    }
    if (entries.normSource == Entries::RecordedNorm)
        m_ui.radioButton_analyzer->setChecked(true);
    else if (entries.normSource == Entries::ListedNorm)
        m_ui.radioButton_user->setChecked(true);
    QRadioButton* const exclusions[] = {m_ui.radioButton_exclude_0, m_ui.radioButton_exclude_1,
                                        m_ui.radioButton_exclude_2};
    // A value outside 0 to 2, such as the -1 of a missing choice, leaves the buttons as they are.
    if (entries.exclusion >= 0 && entries.exclusion < 3)
        exclusions[entries.exclusion]->setChecked(true);
    // Checks the button of the wanted side and does not uncheck the other, because the checked
    // button of an exclusive group ignores setChecked(false).
    const auto tick = [](bool first, QRadioButton* yes, QRadioButton* no) {
        (first ? yes : no)->setChecked(true);
    };
    // The number in a button's name does not tell which side means yes: harmonics_1 stands for 40
    // harmonics, but ull_0 for including the line voltages. The pairs here have to match the
    // buttons read in entries().
    tick(entries.harmonics40, m_ui.radioButton_harmonics_1, m_ui.radioButton_harmonics_0);
    tick(entries.lineVoltages, m_ui.radioButton_ull_0, m_ui.radioButton_ull_1);
    tick(entries.onlyPercentile95, m_ui.radioButton_voltages_0, m_ui.radioButton_voltages_1);
    tick(entries.tangentPhi, m_ui.radioButton_show_tangent, m_ui.radioButton_hide_tangent);
    tick(entries.rapidVoltageChanges, m_ui.radioButton_rvc_include, m_ui.radioButton_rvc_exclude);
    tick(entries.minMax, m_ui.radioButton_show_min_max, m_ui.radioButton_hide_min_max);
    tick(entries.events, m_ui.radioButton_show_events, m_ui.radioButton_hide_events);
    tick(entries.synchronousConnection, m_ui.radioButton_mainsType_0, m_ui.radioButton_mainsType_1);
    tick(entries.hvdc, m_ui.radioButton_HVDC_on, m_ui.radioButton_HVDC_off);
    tick(entries.loadCurrentAutoBasic, m_ui.radioButton_ilAutoBasic,
         m_ui.radioButton_ilManualBasic);
    tick(entries.loadCurrentAutoAdditional, m_ui.radioButton_ilAutoAdditional,
         m_ui.radioButton_ilManualAdditional);
    m_ui.value_ilManualBasic->setValue(entries.loadCurrentBasic);
    m_ui.value_ilManualAdditional->setValue(entries.loadCurrentAdditional);
    m_ui.IscUserValue->setValue(entries.shortCircuitCurrent);
    m_ui.DNCValue->setValue(entries.deviceNominalCurrent);
    m_ui.CBRValue->setValue(entries.circuitBreakerRating);
}

QPair<QString, Norm> Vtl15CdrStandardChoice::selectedNorm() const
{
    // The norm is returned as a copy, so the caller may keep it after this temporary Reading is
    // gone. Without a source the warning is logged and the pair holds an empty name and the
    // default norm.
    const Reading chosen = reading();
    if (chosen.entries().normSource == Entries::NoNorm)
        qWarning("invalid choice");
    return qMakePair(chosen.normFile(), chosen.norm());
}

void Vtl15CdrStandardChoice::slotNormSelectionChanged()
{
    // Comes first because it renews m_norm, from which the exclusion below is derived.
    followNorm();
    // Every change of norm starts its exclusion of flagged data anew.
    const int exclusion = exclusionFor(m_norm);
    (exclusion == 1 ? m_ui.radioButton_exclude_1 : m_ui.radioButton_exclude_0)->setChecked(true);
}

// Brings everything that depends on the norm in line with the current choice: m_norm, the preview,
// the state of the list and the option groups. It leaves the exclusion alone, so the constructor
// can use it without losing the opening entries.
void Vtl15CdrStandardChoice::followNorm()
{
    const QPair<QString, Norm> chosen = selectedNorm();
    m_norm = chosen.second;
    // For a norm from the list the predicate alone is not enough: it must also be the norm named
    // in the recording. For the recorded norm the predicate decides.
    const bool micro = m_ui.radioButton_user->isChecked()
        ? listedNormFile() == m_recording.normName && m_norm.isMicroinstallations()
        : m_norm.isMicroinstallations();
    if (m_preview != nullptr) {
        // The norm and the micro-installation mode are both set before the pages are refreshed, so
        // one refresh shows the two together.
        m_preview->setNorm(chosen.first, m_norm);
        m_preview->setMicroinstallations(micro);
        m_preview->refreshPages();
    }
    m_ui.comboBox_norm->setEnabled(m_ui.radioButton_user->isChecked());
    updateVisibility();
}

void Vtl15CdrStandardChoice::updateVisibility()
{
    // Built from m_norm, which followNorm has to have renewed before this runs.
    const Traits traits(m_norm);
    for (const VisibilityRow& row : kVisibility)
        findChild<QWidget*>(QLatin1String(row.name))->setVisible(row.shown(traits));
}

// Like most option getters below, it asks a fresh Reading, so the rules about which norm an option
// applies to are kept in one place.
int Vtl15CdrStandardChoice::excludeData() const
{
    return reading().excludeData();
}

int Vtl15CdrStandardChoice::harmonicsCount() const
{
    return reading().harmonicsCount();
}

bool Vtl15CdrStandardChoice::includeLineVoltages() const
{
    return reading().includeLineVoltages();
}

bool Vtl15CdrStandardChoice::onlyPercentile95() const
{
    return reading().onlyPercentile95();
}

bool Vtl15CdrStandardChoice::showTanPhi() const
{
    return reading().showTanPhi();
}

bool Vtl15CdrStandardChoice::includeRvc() const
{
    return reading().includeRvc();
}

bool Vtl15CdrStandardChoice::showMinMax() const
{
    return reading().showMinMax();
}

bool Vtl15CdrStandardChoice::showEvents() const
{
    return reading().showEvents();
}

bool Vtl15CdrStandardChoice::synchronousConnection() const
{
    return reading().synchronousConnection();
}

bool Vtl15CdrStandardChoice::isLoadCurrentAutoBasic() const
{
    return reading().isLoadCurrentAutoBasic();
}

bool Vtl15CdrStandardChoice::isLoadCurrentAutoAdditional() const
{
    return reading().isLoadCurrentAutoAdditional();
}

// The value of the manual field, whether or not Auto is chosen and whatever the norm. Callers have
// to ask isLoadCurrentAutoBasic first; the same holds for the additional current.
double Vtl15CdrStandardChoice::loadCurrentBasic() const
{
    return m_ui.value_ilManualBasic->value();
}

double Vtl15CdrStandardChoice::loadCurrentAdditional() const
{
    return m_ui.value_ilManualAdditional->value();
}

double Vtl15CdrStandardChoice::shortCircuitCurrent() const
{
    return m_ui.IscUserValue->value();
}

double Vtl15CdrStandardChoice::deviceNominalCurrent() const
{
    return m_ui.DNCValue->value();
}

double Vtl15CdrStandardChoice::circuitBreakerRating() const
{
    return m_ui.CBRValue->value();
}

bool Vtl15CdrStandardChoice::isHvdc() const
{
    return reading().isHvdc();
}

// Comes from the recording's mains type, not from the check boxes of the micro-installation panel.
int Vtl15CdrStandardChoice::phaseCount() const
{
    return m_recording.phaseCount();
}

bool Vtl15CdrStandardChoice::isSinglePhase() const
{
    return phaseCount() == 1;
}

// Twelve flags in rows of four, for P > 0, P = 0 and P < 0, each with L1, L2, L3 and total.
// Example: P < 0 on L2 is at 2 * 4 + 1 = 9.
QList<bool> Vtl15CdrStandardChoice::microinstallationChannels() const
{
    return m_ui.generate_microinstallation->channelFlags();
}

// Returns the panel's reactive power limit, which is not the same as the inverter power given by
// microinstallationInverterPower.
double Vtl15CdrStandardChoice::microinstallationPmax() const
{
    return m_ui.generate_microinstallation->reactivePowerLimit();
}

// In W, and NaN for an entry that is not valid, so a caller has to check the choice before
// calculating with it. The inverter power below behaves the same way.
double Vtl15CdrStandardChoice::microinstallationInsensitivity() const
{
    return m_ui.generate_microinstallation->insensitivityThreshold();
}

double Vtl15CdrStandardChoice::microinstallationInverterPower() const
{
    return m_ui.generate_microinstallation->inverterPower();
}

// True stands for the "Pn" choice, where Pmax equals Pn, and false for "Pmax".
bool Vtl15CdrStandardChoice::microinstallationPmaxChoice() const
{
    return m_ui.generate_microinstallation->isNominalPowerChosen();
}

void Vtl15CdrStandardChoice::fillMicroinstallationSettings(
    Reports::ReportsMicroinstallationSettings& settings) const
{
    reading().fillMicroinstallationSettings(settings);
}

bool Vtl15CdrStandardChoice::isMicroinstallationChoiceValid() const
{
    // The panel is hidden for other norms, so what it holds cannot make their choice invalid.
    if (!m_norm.isMicroinstallations())
        return true;
    return m_ui.generate_microinstallation->isAnyChannelSelected()
        && m_ui.generate_microinstallation->validateInverterPower().first
        && m_ui.generate_microinstallation
               ->validateInsensitivityThreshold(
                   m_recording.minimumCurrentActive, m_recording.minimumCurrent,
                   m_recording.nominalCurrent, m_recording.nominalVoltage)
               .first
        && (listedNormFile() == m_recording.normName || !m_ui.radioButton_user->isChecked());
}

// Runs the checks in a fixed order and returns the message of the first that fails, so the user
// sees one problem at a time. An empty string means that the choice can be accepted.
QString Vtl15CdrStandardChoice::failure() const
{
    const QString file = selectedNorm().first;
    // Covers both a missing source and an empty norm list, since each leaves Reading without a
    // file name.
    if (file.isEmpty())
        return tr("No standard is selected!");
    if (m_norm.isMicroinstallations()) {
        if (!m_ui.generate_microinstallation->isAnyChannelSelected())
            return tr("Please select any available option in power and phase section!");
        // The pair holds the verdict first and the message second; the message is passed on as the
        // panel words it.
        const auto inverter = m_ui.generate_microinstallation->validateInverterPower();
        if (!inverter.first)
            return inverter.second;
        const auto threshold = m_ui.generate_microinstallation->validateInsensitivityThreshold(
            m_recording.minimumCurrentActive, m_recording.minimumCurrent,
            m_recording.nominalCurrent, m_recording.nominalVoltage);
        if (!threshold.first)
            return threshold.second;
        // Applies to a norm taken from the list: the recording must itself have been made for
        // micro-installations. With the recorded norm chosen the test is skipped.
        if (!m_recording.normMicroinstallations && m_ui.radioButton_user->isChecked())
            return tr("This report requires recorded data according to %1 recommendation!")
                .arg(tr("“Micro-installations up to 50 kW”"));
    }
    // The same rule for IEEE 519, outside the block above because it has no panel entries to
    // check.
    if (m_norm.isIeee519() && !m_recording.normIeee519 && m_ui.radioButton_user->isChecked())
        return tr("This report requires recorded data according to %1 recommendation!")
            .arg(QStringLiteral("“IEEE 519:2022”"));
    return QString();
}

void Vtl15CdrStandardChoice::slotAccept()
{
    const QString text = failure();
    if (!text.isEmpty()) {
        Vtl15IdgMessages::exec(Message_ReportGenerationFailed, QStringList() << text);
        // The dialog stays open with its entries, so the user can correct the choice and accept
        // again.
        return;
    }
    accept();
}

void Vtl15CdrStandardChoice::slotCancel()
{
    reject();
}

} // namespace Vtl15
