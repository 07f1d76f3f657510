#include "Vtl15CdrStandardChoice.h"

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
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kDialogWidth = 1029;
constexpr int kDialogHeight = 645;
const char* const kIconFolder = ":/pixmaps/qssimages/general/";

// Mains type codes whose recordings have phase-to-phase voltages, and of three-phase mains.
const QList<int> kLineVoltageMains = {2, 3, 8, 10};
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
    const char* name;
    bool (*shown)(const Traits&);
};

const VisibilityRow kVisibility[] = {
    {"groupBox_generateReport",
     [](const Traits& t) {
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

// The two-button rows of "Generate report": frame, buttons with their texts, which is checked.
struct ChoiceRow
{
    const char* frame;
    const char* first;
    const char* firstText;
    const char* second;
    const char* secondText;
    bool firstChecked;
};

const ChoiceRow kChoiceRows[] = {
    {"frame_harmonics", "radioButton_harmonics_0",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "for 25 harmonics"),
     "radioButton_harmonics_1",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "for 40 harmonics"), true},
    {"frame_ull", "radioButton_ull_0",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Include U L-L"), "radioButton_ull_1",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Exclude U L-L"), true},
    {"frame_voltages", "radioButton_voltages_0",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Only 95% time for Un"),
     "radioButton_voltages_1",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "95% and 100% time for Un"), true},
    {"frame_tangent", "radioButton_show_tangent",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Show tan(φ)"), "radioButton_hide_tangent",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Hide tan(φ)"), true},
    {"frame_RVC", "radioButton_rvc_include",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Include RVC"), "radioButton_rvc_exclude",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Exclude RVC"), false},
    {"frame_min_max", "radioButton_show_min_max",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Show MIN/MAX"), "radioButton_hide_min_max",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Hide MIN/MAX"), false},
    {"frame_events", "radioButton_show_events",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Show events"), "radioButton_hide_events",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Hide events"), false},
};

// Every text of the form that is a plain object text: object name and English text.
struct TextRow
{
    const char* name;
    const char* text;
};

const TextRow kTexts[] = {
    {"radioButton_analyzer",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice",
                       "According to recorded standard (recommended)")},
    {"radioButton_user",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "According to standard:")},
    {"radioButton_HVDC_on", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "On")},
    {"radioButton_HVDC_off", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Off")},
    {"label", "I<sub>SC</sub>"},
    {"unit", "A"},
    {"label_3", "I<sub>L</sub>"},
    {"unit_ilManualBasic", "A"},
    {"label_2", "I<sub>L</sub>"},
    {"unit_ilManualAdditional", "A"},
    {"radioButton_exclude_0", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "None")},
    {"radioButton_exclude_1",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Flagged (interruptions)")},
    {"radioButton_exclude_2",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Flagged (swells, dips, interruptions)")},
    {"radioButton_mainsType_0",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Synchronous connection")},
    {"radioButton_mainsType_1",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "No synchronous connection")},
    {"label_5",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice",
                       "<html><head/><body><p>Device nominal current (DNC)</p></body></html>")},
    {"unit_4", "A"},
    {"label_4",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice",
                       "<html><head/><body><p>Circuit breaker rating (CBR)</p></body></html>")},
    {"unit_5", "A"},
    {"preview_title", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Standard preview")},
    {"toolButton_Accept", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Generate")},
    {"toolButton_Cancel", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Cancel")},
};

// Group titles: object name and English title.
const TextRow kTitles[] = {
    {"groupBox", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Report parameters")},
    {"groupBox_HVDC", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "HVDC")},
    {"groupBox_IscValue", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Isc value")},
    {"groupBox_excludeData", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Exclude data")},
    {"groupBox_generateReport",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Generate report")},
    {"groupBox_mainsType", QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "Mains type")},
    {"groupBox_NEC22087",
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CdrStandardChoice", "NEC220.87 Parameters")},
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

QGroupBox* group(QWidget* parent, const char* name, QLayout** layout, const char* layoutName,
                 bool vertical = false)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    if (vertical)
        *layout = new QVBoxLayout(box);
    else
        *layout = new QHBoxLayout(box);
    (*layout)->setObjectName(QLatin1String(layoutName));
    return box;
}

QRadioButton* radio(QWidget* parent, QLayout* layout, const char* name, QButtonGroup* buttons,
                    bool checked = false)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setChecked(checked);
    if (buttons != nullptr)
        buttons->addButton(button);
    layout->addWidget(button);
    return button;
}

QLabel* label(QWidget* parent, QLayout* layout, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    layout->addWidget(text);
    return text;
}

Vtl15CwgDoubleSpinBox* spinBox(QWidget* parent, QLayout* layout, const char* name, int decimals,
                               double minimum, double maximum, double value)
{
    auto* box = new Vtl15CwgDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    box->setDecimals(decimals);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setValue(value);
    layout->addWidget(box);
    return box;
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
    if (const Vtl15IpsRecordingCapabilities* capabilities = general.analyzerRecordingCapabilities())
        recording.normFamilies = capabilities->normFamilies();
    const quint8 clamps = general.clampsType();
    recording.minimumCurrentActive = general.minimumCurrent().isChecked();
    recording.minimumCurrent = general.minimumCurrent().value(clamps);
    recording.nominalCurrent = general.clampsNominalCurrent(clamps);
    recording.nominalVoltage = general.nominalVoltage(true);
    const Vtl15CestEN50160PresentationProvider stored(archive, recording.normFile, recording.norm);
    // The catalogue tells the R26-family models apart by their serial numbers.
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    recording.firmwareVersion = identity.version();
    recording.flagsMinimumFirmware =
        Vtl15CdrStandardChoice::flagsMinimumFirmware(identity.analyzerName());
    return recording;
}

Vtl15CdrStandardChoice::Vtl15CdrStandardChoice(QWidget* parent,
                                               QSharedPointer<Vtl15CmaAnalysisContex> context,
                                               double autoLoadCurrentBasic,
                                               double autoLoadCurrentAdditional,
                                               QString basicSuffix, QString additionalSuffix)
    : Vtl15CwgDialog(parent)
    , m_context(context)
{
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
    construct(autoLoadCurrentBasic, autoLoadCurrentAdditional, basicSuffix, additionalSuffix);
}

Vtl15CdrStandardChoice::~Vtl15CdrStandardChoice() = default;

void Vtl15CdrStandardChoice::construct(double autoLoadCurrentBasic,
                                       double autoLoadCurrentAdditional, const QString& basicSuffix,
                                       const QString& additionalSuffix)
{
    m_autoLoadCurrentBasic = autoLoadCurrentBasic;
    m_autoLoadCurrentAdditional = autoLoadCurrentAdditional;
    // Versions compare as numbers ("10.00" is above "9.99"); "9.99" is never reached.
    m_flaggingSupported = Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        m_recording.firmwareVersion, m_recording.flagsMinimumFirmware);
    m_lineVoltagesAvailable = kLineVoltageMains.contains(m_recording.mainsType)
        && !kNoLineVoltageModels.contains(m_recording.analyzerType);

    buildForm();
    m_basicTitle = tr("TDD settings") + QLatin1Char(' ') + basicSuffix;
    m_additionalTitle = tr("TDD settings") + QLatin1Char(' ') + additionalSuffix;
    applyIcons();

    fillNormList();
    m_analyzer->setChecked(true);
    connect(m_accept, &QToolButton::clicked, this, &Vtl15CdrStandardChoice::slotAccept);
    connect(m_cancel, &QToolButton::clicked, this, &Vtl15CdrStandardChoice::slotCancel);
    connect(m_normCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    connect(m_analyzer, &QRadioButton::clicked, this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    connect(m_user, &QRadioButton::clicked, this,
            &Vtl15CdrStandardChoice::slotNormSelectionChanged);
    connect(m_autoBasic, &QRadioButton::toggled, m_manualBasic,
            [this](bool on) { m_manualBasic->setEnabled(!on); });
    connect(m_autoAdditional, &QRadioButton::toggled, m_manualAdditional,
            [this](bool on) { m_manualAdditional->setEnabled(!on); });

    if (selectedNorm().first.isEmpty()) {
        // No norm stored with the recording: only the list can be chosen from.
        m_analyzer->setChecked(false);
        m_analyzer->setEnabled(false);
        m_user->setChecked(true);
    }
    slotNormSelectionChanged();

    findChild<QGroupBox*>(QStringLiteral("groupBox_excludeData"))->setEnabled(m_flaggingSupported);
    findChild<QFrame*>(QStringLiteral("frame_ull"))->setEnabled(m_lineVoltagesAvailable);
    findChild<QRadioButton*>(m_lineVoltagesAvailable ? QStringLiteral("radioButton_ull_0")
                                                     : QStringLiteral("radioButton_ull_1"))
        ->setChecked(true);
    m_micro->setNumberOfChannels(phaseCount());
    m_manualBasic->setEnabled(false);
    m_manualAdditional->setEnabled(false);
    // The posted language change applies the texts again once exec() runs; they are there
    // from the start for callers that look for a choice by its text.
    retranslate();
}

void Vtl15CdrStandardChoice::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdrStandardChoice"));
    resize(kDialogWidth, kDialogHeight);
    setMinimumWidth(kDialogWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    buildNormChoice(outer);
    auto* options = new QHBoxLayout();
    options->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->addLayout(options);
    buildHvdcAndIsc(options);
    m_tddBasic = buildTddGroup(options, "groupBox_TDDSettings_ilTDDBasic",
                               {"radioButton_ilAutoBasic", "radioButton_ilManualBasic",
                                "value_ilManualBasic", "label_3", "unit_ilManualBasic",
                                "verticalLayout_2", "horizontalLayout_5", "horizontalLayout_6"},
                               &m_autoBasic, &m_manualBasic);
    m_tddAdditional =
        buildTddGroup(options, "groupBox_TDDSettings_ilTDDAdditional",
                      {"radioButton_ilAutoAdditional", "radioButton_ilManualAdditional",
                       "value_ilManualAdditional", "label_2", "unit_ilManualAdditional",
                       "verticalLayout_3", "horizontalLayout_7", "horizontalLayout_8"},
                      &m_autoAdditional, &m_manualAdditional);
    buildExcludeGroup(options);
    buildGenerateGroup(options);
    buildMainsGroup(options);
    buildNecGroup(options);
    options->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buildPreview(outer);
    buildButtons(outer);
}

// The norm stored with the recording or one of the list.
void Vtl15CdrStandardChoice::buildNormChoice(QVBoxLayout* outer)
{
    QLayout* layout = nullptr;
    QGroupBox* parameters = group(this, "groupBox", &layout, "horizontalLayout");
    auto* parameterButtons = new QButtonGroup(this);
    parameterButtons->setObjectName(QStringLiteral("buttonGroup_parameters"));
    m_analyzer = radio(parameters, layout, "radioButton_analyzer", parameterButtons, true);
    m_user = radio(parameters, layout, "radioButton_user", parameterButtons);
    m_normCombo = new Vtl15CwgComboBox(parameters);
    m_normCombo->setObjectName(QStringLiteral("comboBox_norm"));
    m_normCombo->setMinimumWidth(350);
    layout->addWidget(m_normCombo);
    outer->addWidget(parameters);
}

// HVDC on or off, and the short-circuit current.
void Vtl15CdrStandardChoice::buildHvdcAndIsc(QHBoxLayout* options)
{
    QLayout* layout = nullptr;
    QGroupBox* hvdc = group(this, "groupBox_HVDC", &layout, "horizontalLayout_3");
    hvdc->setMinimumWidth(100);
    hvdc->setMaximumWidth(140);
    radio(hvdc, layout, "radioButton_HVDC_on", nullptr);
    radio(hvdc, layout, "radioButton_HVDC_off", nullptr, true);
    options->addWidget(hvdc);

    QGroupBox* isc = group(this, "groupBox_IscValue", &layout, "horizontalLayout_4");
    isc->setFixedWidth(140);
    label(isc, layout, "label");
    m_isc = spinBox(isc, layout, "IscUserValue", 0, 0, 999999, 1000);
    label(isc, layout, "unit");
    options->addWidget(isc);
}

// A load current for TDD: automatic, or the one entered.
QGroupBox* Vtl15CdrStandardChoice::buildTddGroup(QHBoxLayout* options, const char* name,
                                                 const TddNames& names, QRadioButton** autoButton,
                                                 Vtl15CwgDoubleSpinBox** manual)
{
    QLayout* tddLayout = nullptr;
    QGroupBox* box = group(this, name, &tddLayout, names.layout, true);
    auto* autoRow = new QHBoxLayout();
    autoRow->setObjectName(QLatin1String(names.autoRow));
    auto* manualRow = new QHBoxLayout();
    manualRow->setObjectName(QLatin1String(names.manualRow));
    static_cast<QVBoxLayout*>(tddLayout)->addLayout(autoRow);
    static_cast<QVBoxLayout*>(tddLayout)->addLayout(manualRow);
    auto* buttons = new QButtonGroup(box);
    *autoButton = radio(box, autoRow, names.automatic, buttons, true);
    radio(box, manualRow, names.manual, buttons);
    label(box, manualRow, names.label);
    *manual = spinBox(box, manualRow, names.value, 2, 0.01, 10000, 1000);
    (*manual)->setSingleStep(0.1);
    label(box, manualRow, names.unit);
    options->addWidget(box);
    return box;
}

// Which flagged data the report leaves out.
void Vtl15CdrStandardChoice::buildExcludeGroup(QHBoxLayout* options)
{
    QLayout* layout = nullptr;
    QGroupBox* exclude = group(this, "groupBox_excludeData", &layout, "horizontalLayout_9");
    m_excludeGroup = new QButtonGroup(this);
    m_excludeGroup->setObjectName(QStringLiteral("buttonGroup_exclude"));
    radio(exclude, layout, "radioButton_exclude_0", m_excludeGroup, true);
    radio(exclude, layout, "radioButton_exclude_1", m_excludeGroup);
    radio(exclude, layout, "radioButton_exclude_2", m_excludeGroup);
    options->addWidget(exclude);
}

// The two-way choices of the report and the micro-installation settings.
void Vtl15CdrStandardChoice::buildGenerateGroup(QHBoxLayout* options)
{
    QLayout* generateLayout = nullptr;
    QGroupBox* generate =
        group(this, "groupBox_generateReport", &generateLayout, "verticalLayout_4", true);
    int frameLayoutNumber = 5;
    for (const ChoiceRow& row : kChoiceRows) {
        auto* frame = new QFrame(generate);
        frame->setObjectName(QLatin1String(row.frame));
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setObjectName(QStringLiteral("verticalLayout_%1").arg(frameLayoutNumber++));
        // Each frame's two buttons exclude each other; the U L-L pair has its named group.
        auto* buttons = new QButtonGroup(frame);
        if (QLatin1String(row.frame) == QLatin1String("frame_ull"))
            buttons->setObjectName(QStringLiteral("buttonGroup_ull"));
        radio(frame, frameLayout, row.first, buttons, row.firstChecked);
        radio(frame, frameLayout, row.second, buttons, !row.firstChecked);
        generateLayout->addWidget(frame);
    }
    m_micro = new Vtl15CdrGenerateRaportMicroinstallation(generate);
    m_micro->setObjectName(QStringLiteral("generate_microinstallation"));
    m_micro->setMinimumWidth(1000);
    generateLayout->addWidget(m_micro);
    options->addWidget(generate);
}

void Vtl15CdrStandardChoice::buildMainsGroup(QHBoxLayout* options)
{
    QLayout* layout = nullptr;
    QGroupBox* mains = group(this, "groupBox_mainsType", &layout, "verticalLayout_12", true);
    auto* mainsButtons = new QButtonGroup(this);
    mainsButtons->setObjectName(QStringLiteral("buttonGroup_mainsType"));
    radio(mains, layout, "radioButton_mainsType_0", mainsButtons, true);
    radio(mains, layout, "radioButton_mainsType_1", mainsButtons);
    options->addWidget(mains);
}

// The NEC 220.87 values.
void Vtl15CdrStandardChoice::buildNecGroup(QHBoxLayout* options)
{
    QLayout* necLayout = nullptr;
    QGroupBox* nec = group(this, "groupBox_NEC22087", &necLayout, "verticalLayout_13", true);
    auto* dncRow = new QHBoxLayout();
    dncRow->setObjectName(QStringLiteral("horizontalLayout_10"));
    auto* cbrRow = new QHBoxLayout();
    cbrRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    static_cast<QVBoxLayout*>(necLayout)->addLayout(dncRow);
    static_cast<QVBoxLayout*>(necLayout)->addLayout(cbrRow);
    label(nec, dncRow, "label_5")->setTextFormat(Qt::RichText);
    m_dnc = spinBox(nec, dncRow, "DNCValue", 0, 0, 10000, 20);
    label(nec, dncRow, "unit_4");
    label(nec, cbrRow, "label_4")->setTextFormat(Qt::RichText);
    m_cbr = spinBox(nec, cbrRow, "CBRValue", 0, 0, 10000, 100);
    label(nec, cbrRow, "unit_5");
    for (Vtl15CwgDoubleSpinBox* box : {m_dnc, m_cbr}) {
        box->setMinimumWidth(60);
        box->setMaximumWidth(70);
    }
    options->addWidget(nec);
}

// The title and the scrolled preview of the chosen norm.
void Vtl15CdrStandardChoice::buildPreview(QVBoxLayout* outer)
{
    QLabel* previewTitle = label(this, outer, "preview_title");
    previewTitle->setAlignment(Qt::AlignCenter);
    previewTitle->setMinimumHeight(30);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(800, 250);
    const Vtl15IdrStandardPreview::Factory factory = Vtl15IdrStandardPreview::factory();
    m_preview = factory ? factory(scroll) : nullptr;
    QWidget* previewWidget = m_preview != nullptr ? m_preview->widget() : new QWidget(scroll);
    previewWidget->setObjectName(QStringLiteral("preview"));
    scroll->setWidget(previewWidget);
    outer->addWidget(scroll);
}

// A line and Accept and Cancel at the right below it.
void Vtl15CdrStandardChoice::buildButtons(QVBoxLayout* outer)
{
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_12"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QToolButton** button : {&m_accept, &m_cancel}) {
        *button = new QToolButton(this);
        (*button)->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        buttons->addWidget(*button);
    }
    m_accept->setObjectName(QStringLiteral("toolButton_Accept"));
    m_cancel->setObjectName(QStringLiteral("toolButton_Cancel"));
    m_cancel->setIcon(QIcon(QStringLiteral(":/pixmaps/qssimages/general/icon_cancel_action.png")));
    outer->addLayout(buttons);
}

void Vtl15CdrStandardChoice::applyIcons()
{
    const bool large = Vtl15CagScreenGeometry().isHighResolution();
    m_accept->setIcon(QIcon(QLatin1String(kIconFolder) + (large ? QStringLiteral("hd_") : QString())
                            + QStringLiteral("icon_preview_norm_report.png")));
}

void Vtl15CdrStandardChoice::fillNormList()
{
    const QSignalBlocker blocker(m_normCombo);
    m_normCombo->clear();
    m_normFiles = NormTracker::normFiles(m_recording.normFamilies);
    const NormTracker* tracker = NormTracker::instance();
    for (const QString& file : m_normFiles) {
        const QString iconPath = tracker->countryDefinitionForFile(file);
        m_normCombo->addItem(iconPath.isEmpty() ? QIcon() : QIcon(iconPath),
                             tracker->normTitle(file));
    }
}

void Vtl15CdrStandardChoice::retranslate()
{
    if (m_accept == nullptr)
        return;
    setWindowTitle(tr("Report according to standard"));
    for (const TextRow& row : kTexts) {
        QWidget* widget = findChild<QWidget*>(QLatin1String(row.name));
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(tr(row.text));
        else if (auto* text = qobject_cast<QLabel*>(widget))
            text->setText(tr(row.text));
    }
    for (const ChoiceRow& row : kChoiceRows) {
        findChild<QRadioButton*>(QLatin1String(row.first))->setText(tr(row.firstText));
        findChild<QRadioButton*>(QLatin1String(row.second))->setText(tr(row.secondText));
    }
    for (const TextRow& row : kTitles)
        findChild<QGroupBox*>(QLatin1String(row.name))->setTitle(tr(row.text));
    m_tddBasic->setTitle(m_basicTitle);
    m_tddAdditional->setTitle(m_additionalTitle);
    m_autoBasic->setText(tr("Auto (%1) A").arg(formatCurrent(m_autoLoadCurrentBasic)));
    m_autoAdditional->setText(tr("Auto (%1) A").arg(formatCurrent(m_autoLoadCurrentAdditional)));
}

QString Vtl15CdrStandardChoice::listedNormFile() const
{
    const int index = m_normCombo->currentIndex();
    return index >= 0 && index < m_normFiles.size() ? m_normFiles.at(index) : QString();
}

QPair<QString, Norm> Vtl15CdrStandardChoice::selectedNorm() const
{
    if (m_analyzer->isChecked())
        return qMakePair(m_recording.normFile, m_recording.norm);
    if (m_user->isChecked()) {
        // An empty list (a model without norm families) has no listed norm: an empty name and
        // the default norm, which the acceptance refuses.
        const QString file = listedNormFile();
        if (file.isEmpty())
            return qMakePair(QString(), Norm());
        return qMakePair(file, NormTracker::instance()->normProperties(file));
    }
    qWarning("invalid choice");
    return qMakePair(QString(), Norm());
}

void Vtl15CdrStandardChoice::slotNormSelectionChanged()
{
    const QPair<QString, Norm> chosen = selectedNorm();
    m_norm = chosen.second;
    const bool micro = m_user->isChecked()
        ? listedNormFile() == m_recording.normName && m_norm.isMicroinstallations()
        : m_norm.isMicroinstallations();
    if (m_preview != nullptr) {
        m_preview->setNorm(chosen.first, m_norm);
        m_preview->setMicroinstallations(micro);
        m_preview->refreshPages();
    }
    m_normCombo->setEnabled(m_user->isChecked());
    updateVisibility();
    findChild<QRadioButton*>(m_norm.hasNoSyncFrequency() ? QStringLiteral("radioButton_exclude_1")
                                                         : QStringLiteral("radioButton_exclude_0"))
        ->setChecked(true);
}

void Vtl15CdrStandardChoice::updateVisibility()
{
    const Traits traits(m_norm);
    for (const VisibilityRow& row : kVisibility)
        findChild<QWidget*>(QLatin1String(row.name))->setVisible(row.shown(traits));
}

bool Vtl15CdrStandardChoice::checked(const char* name) const
{
    const auto* button = findChild<QRadioButton*>(QLatin1String(name));
    return button != nullptr && button->isChecked();
}

int Vtl15CdrStandardChoice::excludeData() const
{
    if (!m_flaggingSupported || checked("radioButton_exclude_0"))
        return 0;
    if (checked("radioButton_exclude_1"))
        return 1;
    if (checked("radioButton_exclude_2"))
        return 2;
    qWarning("invalid choice");
    return 0;
}

int Vtl15CdrStandardChoice::harmonicsCount() const
{
    if (m_norm.hasNoSyncFrequency())
        return checked("radioButton_harmonics_1") ? 40 : 25;
    return m_norm.tolerances().maxHarmonicOrder();
}

bool Vtl15CdrStandardChoice::includeLineVoltages() const
{
    return (m_norm.hasVoltageHarmonicsExtended() || m_norm.hasNoSyncFrequency())
        && checked("radioButton_ull_0");
}

bool Vtl15CdrStandardChoice::onlyPercentile95() const
{
    return m_norm.hasVoltageHarmonicsExtended() && checked("radioButton_voltages_0");
}

bool Vtl15CdrStandardChoice::showTanPhi() const
{
    return m_norm.hasVoltageHarmonicsExtended() && checked("radioButton_show_tangent");
}

bool Vtl15CdrStandardChoice::includeRvc() const
{
    return checked("radioButton_rvc_include");
}

bool Vtl15CdrStandardChoice::showMinMax() const
{
    return checked("radioButton_show_min_max");
}

bool Vtl15CdrStandardChoice::showEvents() const
{
    return checked("radioButton_show_events");
}

bool Vtl15CdrStandardChoice::synchronousConnection() const
{
    return !m_norm.hasNoSyncFrequency() || checked("radioButton_mainsType_0");
}

bool Vtl15CdrStandardChoice::isLoadCurrentAutoBasic() const
{
    return (m_norm.hasOddHarmonicLimits() || m_norm.isIeee519()) && m_autoBasic->isChecked();
}

bool Vtl15CdrStandardChoice::isLoadCurrentAutoAdditional() const
{
    return (m_norm.hasOddHarmonicLimits() || m_norm.isIeee519()) && m_autoAdditional->isChecked();
}

double Vtl15CdrStandardChoice::loadCurrentBasic() const
{
    return m_manualBasic->value();
}

double Vtl15CdrStandardChoice::loadCurrentAdditional() const
{
    return m_manualAdditional->value();
}

double Vtl15CdrStandardChoice::shortCircuitCurrent() const
{
    return m_isc->value();
}

double Vtl15CdrStandardChoice::deviceNominalCurrent() const
{
    return m_dnc->value();
}

double Vtl15CdrStandardChoice::circuitBreakerRating() const
{
    return m_cbr->value();
}

bool Vtl15CdrStandardChoice::isHvdc() const
{
    return checked("radioButton_HVDC_on");
}

int Vtl15CdrStandardChoice::phaseCount() const
{
    return kThreePhaseMains.contains(m_recording.mainsType) ? 3 : 1;
}

bool Vtl15CdrStandardChoice::isSinglePhase() const
{
    return phaseCount() == 1;
}

QList<bool> Vtl15CdrStandardChoice::microinstallationChannels() const
{
    return m_micro->channelFlags();
}

double Vtl15CdrStandardChoice::microinstallationPmax() const
{
    return m_micro->reactivePowerLimit();
}

double Vtl15CdrStandardChoice::microinstallationInsensitivity() const
{
    return m_micro->insensitivityThreshold();
}

double Vtl15CdrStandardChoice::microinstallationInverterPower() const
{
    return m_micro->inverterPower();
}

bool Vtl15CdrStandardChoice::microinstallationPmaxChoice() const
{
    return m_micro->isNominalPowerChosen();
}

void Vtl15CdrStandardChoice::fillMicroinstallationSettings(
    Reports::ReportsMicroinstallationSettings& settings) const
{
    m_micro->fillSettings(settings, isSinglePhase());
}

bool Vtl15CdrStandardChoice::isMicroinstallationChoiceValid() const
{
    if (!m_norm.isMicroinstallations())
        return true;
    return m_micro->isAnyChannelSelected() && m_micro->validateInverterPower().first
        && m_micro
               ->validateInsensitivityThreshold(
                   m_recording.minimumCurrentActive, m_recording.minimumCurrent,
                   m_recording.nominalCurrent, m_recording.nominalVoltage)
               .first
        && (listedNormFile() == m_recording.normName || !m_user->isChecked());
}

QString Vtl15CdrStandardChoice::failure() const
{
    const QString file = selectedNorm().first;
    if (file.isEmpty())
        return tr("No standard is selected!");
    if (m_norm.isMicroinstallations()) {
        if (!m_micro->isAnyChannelSelected())
            return tr("Please select any available option in power and phase section!");
        const auto inverter = m_micro->validateInverterPower();
        if (!inverter.first)
            return inverter.second;
        const auto threshold = m_micro->validateInsensitivityThreshold(
            m_recording.minimumCurrentActive, m_recording.minimumCurrent,
            m_recording.nominalCurrent, m_recording.nominalVoltage);
        if (!threshold.first)
            return threshold.second;
        if (!m_recording.normMicroinstallations && m_user->isChecked())
            return tr("This report requires recorded data according to %1 recommendation!")
                .arg(tr("“Micro-installations up to 50 kW”"));
    }
    if (m_norm.isIeee519() && !m_recording.normIeee519 && m_user->isChecked())
        return tr("This report requires recorded data according to %1 recommendation!")
            .arg(QStringLiteral("“IEEE 519:2022”"));
    return QString();
}

void Vtl15CdrStandardChoice::slotAccept()
{
    const QString text = failure();
    if (!text.isEmpty()) {
        Vtl15IdgMessages::exec(Message_ReportGenerationFailed, QStringList() << text);
        return;
    }
    accept();
}

void Vtl15CdrStandardChoice::slotCancel()
{
    reject();
}

} // namespace Vtl15
