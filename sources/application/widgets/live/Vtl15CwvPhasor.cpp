/*
 * Draws the voltage and current phasors, fills the table beside them and shows the state of the
 * installation check as six pictures. updateAll writes unit texts, then colours and visibility,
 * then values, with signals and painting held back until all is in place. The values are collected
 * per measure with one entry per wire, and that common wire order links the plot, the formatted
 * texts and the table cells. Colour and visibility changes go through the presenter and come back
 * by updateAll. Unknown states and missing numbers are turned into neutral pictures and texts
 * instead of being passed on.
 */
#include "Vtl15CwvPhasor.h"

#include "BooleanPictures.h"
#include "LivePictures.h"
#include "LivePresentation.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CplPhasorData.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwpTablePhasor.h"
#include "Vtl15CwplPhasor.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15IwvLiveScreens.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QtEndian>
#include <QtWidgets/QLabel>

#include <cmath>
#include <iterator>
#include <limits>

namespace Vtl15 {

namespace {

// The unit of the angle values.
const QString degreeSign = QString(QChar(0x00B0));

// Has to match the context in the translation marks below, as the lookups here are made outside
// the class.
const char* const kContext = "Vtl15::Vtl15CwvPhasor";
const QString kNoValueText = QStringLiteral("---");
constexpr int kPrecision = 4;
constexpr int kPrecisionModePrecision = 8;
constexpr int kMeasureCount = Vtl15CplPhasorData::kMeasureCount;
constexpr int kPhaseWireCount = 3;
// This and the next two are positions in kFormatters, not measures; the table there has to keep
// its order.
constexpr int kVoltageUnbalanceFormatter = 5;
constexpr int kCurrentUnbalanceFormatter = 6;
constexpr int kTypeRowFormatter = 7;
constexpr int kNegativeSequence = 0;
constexpr int kUnbalanceValueColumn = 1;
constexpr int kVoltagePhasors = 0;
constexpr int kCurrentPhasors = 1;
constexpr int kGridCircleCount = 5;
constexpr int kGridSpokeCount = 12;
// Plot angles are whole sixteenths of a degree, so 90 degrees is 1440.
constexpr int kSixteenthsPerDegree = 16;
constexpr int kProbesSetupFieldBytes = 4;

const QString kCorrectnessFolder = QStringLiteral(":/pixmaps/qssimages/boolean/");
const QString kLoadCharacterFolder = QStringLiteral(":/pixmaps/modules/livemode/phasor/");

// The unit and notation of the formatters by measure type; translated units go through the
// view's context.
struct FormatterRow
{
    const char* unit;
    bool translated;
    // Takes precedence over the unit text, which is left empty in these rows.
    bool degrees;
    int mode;
};

// The position is the formatter type: the measures come first, in their own numbering, followed by
// voltage unbalance at 5, current unbalance at 6 and the type row at 7.
const FormatterRow kFormatters[] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "V"), true, false, 2},
    {"", false, true, 5},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "A"), true, false, 2},
    {"", false, true, 5},
    {"", false, true, 5},
    {"%", false, false, 5},
    {"%", false, false, 5},
    {"", false, false, 3},
};

// The installation states: translation key (English "Not available", "Cannot determine",
// "Correct", "Incorrect") and picture.
struct CorrectnessRow
{
    const char* key;
    const char* picture;
};

// Indexed by the state itself, so the order of the rows has to follow the numbering of the states.
const CorrectnessRow kCorrectness[Vtl15CwvPhasor::kCorrectnessCount] = {
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "NOT_AVAILABLE"),
     "hd_bool_not_available_white.png"},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "CANNOT_DETERMINE"),
     "hd_bool_cannot_determine_blue.png"},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "CORRECT"), "hd_bool_positive_green.png"},
    {QT_TRANSLATE_NOOP("Vtl15::Vtl15CwvPhasor", "INCORRECT"), "hd_bool_negative_red.png"},
};

// The order in which the indicators are refreshed; the current sum last, as it depends on the
// firmware.
const Vtl15CwvPhasor::Indicator kIndicatorOrder[] = {
    Vtl15CwvPhasor::Indicator_VoltageRms, Vtl15CwvPhasor::Indicator_CurrentRms,
    Vtl15CwvPhasor::Indicator_VoltagePhi, Vtl15CwvPhasor::Indicator_CurrentPhi,
    Vtl15CwvPhasor::Indicator_Frequency,  Vtl15CwvPhasor::Indicator_CurrentSum,
};

// Reads the precision mode and the translation on each call, so both take effect at the next
// redraw. Type 0 gives V with precision 4, or 8 in precision mode; a type outside the table logs a
// warning and gets a default formatter.
Vtl15CegTextFormater formatterOf(int type)
{
    const int precision =
        Vtl15CagPresenterAppState::instance()->applicationState()->isPrecisionMode()
        ? kPrecisionModePrecision
        : kPrecision;
    if (type < 0 || type >= int(std::size(kFormatters))) {
        qWarning() << "invalid measure type";
        return Vtl15CegTextFormater();
    }
    const FormatterRow& row = kFormatters[type];
    QString unit;
    if (row.degrees)
        unit = degreeSign;
    else if (row.translated)
        unit = QCoreApplication::translate(kContext, row.unit);
    else
        unit = QString::fromLatin1(row.unit);
    return Vtl15CegTextFormater(QString(), unit, precision, row.mode);
}

// The order of this list is the order of the value lists and of the phasors, and its first three
// entries are shown as table columns.
QList<Wire> phasorWires()
{
    return wireIndexMap().keys();
}

quint8 currentMainsType()
{
    return liveCurrentPointGeneral().mainsType();
}

bool isCorrectness(int state)
{
    return state >= 0 && state < Vtl15CwvPhasor::kCorrectnessCount;
}

// The state of one field of the probes-setup block (six 32-bit states, in the record's byte
// order); state 0 for a block of another size.
int probesSetupState(const QByteArray& block, int field)
{
    // The size check is what keeps the read below within the block: field 5, the last, takes bytes
    // 20 to 23.
    if (block.size() != Vtl15CplPhasorData::kProbesSetupSize)
        return Vtl15CwvPhasor::Correctness_NotAvailable;
    // Gives the same result on any host byte order and needs no alignment of the block's data. The
    // state is returned unchecked; setCorrectnessState deals with unknown ones.
    return qFromLittleEndian<qint32>(block.constData() + field * kProbesSetupFieldBytes);
}

// A phasor of the plot. One without an angle has no direction to be drawn in, so it carries no
// magnitude either rather than being drawn at 0 degrees.
Vtl15SmgrDot phasorOf(float degrees, float magnitude)
{
    Vtl15SmgrDot phasor;
    // An angle of 120 degrees with a magnitude of 230 becomes x 1920 and y 230. A missing angle
    // turns into x 0, so only the NaN in y tells it from a real phasor at 0 degrees.
    phasor.x = Vtl15CwvPhasor::phasorAngle(degrees);
    phasor.y = std::isnan(degrees) ? qQNaN() : double(magnitude);
    return phasor;
}

} // namespace

Vtl15CwvPhasor::Vtl15CwvPhasor(QWidget* parent)
    : Vtl15IwvLivemode(parent)
{
    // The form's pictures come from the resources these register.
    registerLivePictures();
    // Registered before setupUi, which loads the pictures.
    registerBooleanPictures();
    m_ui.setupUi(this);
    // Indexed by Indicator, so the labels have to stand in the order of that enum. It differs from
    // the refresh order in kIndicatorOrder, where the current sum is last.
    m_indicatorLabels = {
        m_ui.m_voltageRmsCorrectnessImageLabel, m_ui.m_currentRmsCorrectnessImageLabel,
        m_ui.m_currentSumCorrectnessImageLabel, m_ui.m_voltagePhiCorrectnessImageLabel,
        m_ui.m_currentPhiCorrectnessImageLabel, m_ui.m_frequencyCorrectnessImageLabel};
    m_ui.plot->phasorDraw()->setCircleCount(kGridCircleCount);
    m_ui.plot->phasorDraw()->setSpokeCount(kGridSpokeCount);
    retranslate();
}

Vtl15CwvPhasor::~Vtl15CwvPhasor() = default;

void Vtl15CwvPhasor::retranslate()
{
    // The texts are kept per state and correctnessText reads them from here, so they follow a
    // change of language only through this method.
    for (int state = 0; state < kCorrectnessCount; ++state)
        m_stateTexts[size_t(state)] = tr(kCorrectness[state].key);
    m_ui.plot->retranslate();
    m_ui.retranslateUi(this);
}

QLabel* Vtl15CwvPhasor::indicatorLabel(int indicator) const
{
    // An indicator out of range gives a null pointer, which the caller has to expect.
    return indicator >= 0 && indicator < kIndicatorCount ? m_indicatorLabels[size_t(indicator)]
                                                         : nullptr;
}

QString Vtl15CwvPhasor::correctnessText(int state) const
{
    // An unknown state gets the text for not available, in step with correctnessPicture.
    return m_stateTexts[size_t(isCorrectness(state) ? state : Correctness_NotAvailable)];
}

QString Vtl15CwvPhasor::correctnessPicture(int state)
{
    const int known = isCorrectness(state) ? state : Correctness_NotAvailable;
    return kCorrectnessFolder + QString::fromLatin1(kCorrectness[known].picture);
}

QString Vtl15CwvPhasor::loadCharacterPicture(float character)
{
    // Tested first because a comparison with NaN is false and would end at the capacitor. Above
    // zero gives the coil; zero goes with the negative values to the capacitor.
    if (std::isnan(character))
        return kLoadCharacterFolder + QStringLiteral("empty.png");
    if (character > 0.0f)
        return kLoadCharacterFolder + QStringLiteral("coil.png");
    return kLoadCharacterFolder + QStringLiteral("capacitor.png");
}

qint64 Vtl15CwvPhasor::phasorAngle(float degrees)
{
    // 90 degrees gives 1440 and -30.5 gives -488. As a double, the largest qint64 rounds up to 2
    // to the power of 63, which itself no longer fits, so the limit is excluded along with
    // anything beyond it.
    const double sixteenths = double(degrees) * kSixteenthsPerDegree;
    // A value that no 64-bit position holds (no number, infinite) has no place on the plot.
    if (!std::isfinite(sixteenths)
        || std::fabs(sixteenths) >= double(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(std::llround(sixteenths));
}

// Tells whether the firmware of the present analyzer reaches the version its model needs for the
// phasor view. An invalid medium or a model without specs counts as not reached, and the current
// sum then reads as not available.
bool Vtl15CwvPhasor::isCurrentSumFirmware()
{
    // Held in a local so that the unit lives as long as the reference to its medium is in use.
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const Vtl15Imd& medium = unit.medium();
    if (!medium.isValid())
        return false;
    const Vtl15ImgAnalyzerFeatures* specs = unitAnalyzerSpecs(medium.module());
    if (specs == nullptr)
        return false;
    // Only a null version falls back to the plain firmware value; an empty string that is not null
    // is compared as it is.
    const QString version = medium.firmwareVersion();
    // Compared as version numbers: "10.00" reaches "1.50".
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        version.isNull() ? medium.firmware() : version,
        specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_PhasorView));
}

void Vtl15CwvPhasor::updateAll()
{
    if (!isVisible())
        return;
    {
        // The inner block ends the signal blocking before the repaints are requested below.
        const Vtl15CegSignalBlocker plotBlocker(m_ui.plot);
        const Vtl15CegSignalBlocker tableBlocker(m_ui.table);
        m_ui.plot->setUpdatesEnabled(false);
        m_ui.table->setUpdatesEnabled(false);
        updateTexts();
        updateAppearance();
        updateValues();
        m_ui.table->setUpdatesEnabled(true);
        m_ui.plot->setUpdatesEnabled(true);
    }
    // Requested explicitly, so that plot, table and the remaining labels are painted with the
    // finished contents.
    m_ui.plot->update();
    m_ui.table->update();
    update();
}

void Vtl15CwvPhasor::updateTexts()
{
    const QList<Wire> wires = phasorWires();
    for (int measure = 0; measure < kMeasureCount; ++measure) {
        // Takes in the values of all wires, as updateValues does, so that label and cell texts are
        // formatted from the same list.
        QList<float> values;
        for (Wire wire : wires)
            values.append(m_presenter.value(measure, wire));
        m_ui.table->setUnitText(measure, formatterOf(measure).label(values));
    }
    // The type row holds pictures and no numbers, so there are no values to choose a prefix from.
    m_ui.table->setTypeRowUnitText(formatterOf(kTypeRowFormatter).label(QList<float>()));
    m_ui.table->setUnbalanceUnitText(0,
                                     formatterOf(kVoltageUnbalanceFormatter)
                                         .label(m_presenter.voltageAsymmetry(kNegativeSequence)));
    m_ui.table->setUnbalanceUnitText(1,
                                     formatterOf(kCurrentUnbalanceFormatter)
                                         .label(m_presenter.currentAsymmetry(kNegativeSequence)));
}

void Vtl15CwvPhasor::updateAppearance()
{
    for (int group = 0; group < Vtl15CplPhasorUser::kTypeCount; ++group) {
        m_ui.table->setTypeColor(m_presenter.color(group), uint(group));
        m_ui.table->setTypeVisibility(m_presenter.isVisible(group), uint(group));
    }
}

void Vtl15CwvPhasor::updateValues()
{
    m_ui.plot->livePhasorGraph()->setBackgroundColor(m_presenter.backgroundColor());

    const QList<Wire> wires = phasorWires();
    // One list per measure, filled wire by wire; entry i of each list belongs to wire i of wires.
    std::array<QList<float>, kMeasureCount> values;
    QVector<Vtl15SmgrDot> voltages;
    QVector<Vtl15SmgrDot> currents;
    for (Wire wire : wires) {
        for (int measure = 0; measure < kMeasureCount; ++measure)
            values[size_t(measure)].append(m_presenter.value(measure, wire));
        // Each measure has just gained one value, so this is the position of the current wire in
        // all the lists.
        const int last = values[0].size() - 1;
        // A wire without an angle still adds a phasor, with NaN as magnitude, so that the
        // positions in the plot data keep matching the wires.
        voltages.append(phasorOf(values[Vtl15CplPhasorData::Measure_VoltageAngle].at(last),
                                 values[Vtl15CplPhasorData::Measure_Voltage].at(last)));
        currents.append(phasorOf(values[Vtl15CplPhasorData::Measure_CurrentAngle].at(last),
                                 values[Vtl15CplPhasorData::Measure_Current].at(last)));
    }
    const quint8 mainsType = currentMainsType();
    m_ui.plot->setPhasorData(kVoltagePhasors, voltages, mainsType);
    m_ui.plot->setPhasorData(kCurrentPhasors, currents, mainsType);

    std::array<QStringList, kMeasureCount> texts;
    for (int measure = 0; measure < kMeasureCount; ++measure) {
        texts[size_t(measure)] = formatterOf(measure).formatValues(values[size_t(measure)]);
        // The cells below are read by wire position, so one text per wire is required. On a
        // mismatch the method ends before any cell or indicator is written: these keep their
        // former contents, while the plot already has the new phasors.
        if (texts[size_t(measure)].size() != wires.size()) {
            qWarning() << "invalid string list size";
            return;
        }
    }

    m_ui.table->setMainsType(mainsType);
    // At most three wires get table cells, though the others took part in the formatting. Texts
    // are read by position in the list, while the table is addressed by the wire's own number.
    for (int index = 0; index < kPhaseWireCount && index < wires.size(); ++index) {
        const Wire wire = wires.at(index);
        for (int measure = 0; measure < kMeasureCount; ++measure)
            m_ui.table->setCellText(measure, int(wire), texts[size_t(measure)].at(index));
        // The character is asked for by position, not by wire.
        const QString picture = loadCharacterPicture(m_presenter.reactiveCharacter(index));
        m_ui.table->setTypeRowPicture(int(wire), QPixmap(picture));
    }

    const float voltageUnbalance = m_presenter.voltageAsymmetry(kNegativeSequence);
    const float currentUnbalance = m_presenter.currentAsymmetry(kNegativeSequence);
    // Row 0 is the voltage and row 1 the current. NaN is replaced here and does not go through the
    // formatter.
    m_ui.table->setUnbalanceCellText(
        kUnbalanceValueColumn, 0,
        std::isnan(voltageUnbalance)
            ? kNoValueText
            : formatterOf(kVoltageUnbalanceFormatter).formatValue(voltageUnbalance));
    m_ui.table->setUnbalanceCellText(
        kUnbalanceValueColumn, 1,
        std::isnan(currentUnbalance)
            ? kNoValueText
            : formatterOf(kCurrentUnbalanceFormatter).formatValue(currentUnbalance));
    updateInstallationIndicators();
}

void Vtl15CwvPhasor::updateInstallationIndicators()
{
    // The block and the firmware answer are fetched once, so the six indicators show one and the
    // same state of the check.
    const QByteArray block = m_presenter.probesSetup();
    const bool currentSum = isCurrentSumFirmware();
    for (Indicator indicator : kIndicatorOrder) {
        // The current sum field is not evaluated on firmware that does not reach the needed
        // version; the indicator then shows not available whatever the block holds.
        const bool shown = indicator != Indicator_CurrentSum || currentSum;
        // The indicator number selects both the label and the field of the block, so the enum has
        // to follow the field order of the record.
        setCorrectnessState(m_indicatorLabels[size_t(indicator)],
                            shown ? probesSetupState(block, indicator) : Correctness_NotAvailable);
    }
}

void Vtl15CwvPhasor::setCorrectnessState(QLabel* label, int state)
{
    // A state the analyzer should not send reads as not available.
    const int known = isCorrectness(state) ? state : Correctness_NotAvailable;
    const QString picture = correctnessPicture(known);
    label->setPixmap(QPixmap(picture));
    // A QPixmap does not keep the path it was loaded from, so the path is stored on the label,
    // where it can be read back.
    label->setProperty("picture", picture);
    label->setToolTip(correctnessText(known));
}

void Vtl15CwvPhasor::slotSetColor(QColor color, uint uiIndex)
{
    // The presenter stores the colour even while the view is hidden; updateAll then returns at
    // once, and a later refresh picks it up.
    m_presenter.setColor(color, int(uiIndex));
    updateAll();
}

void Vtl15CwvPhasor::slotSetVisibility(bool bVisibility, uint uiIndex)
{
    m_presenter.setVisible(bVisibility, int(uiIndex));
    updateAll();
}

void Vtl15CwvPhasor::slotAutoScale(bool bChecked)
{
    // Stored without a redraw.
    m_presenter.setAutoScale(bChecked);
}

// The name follows Qt's on_object_signal scheme, by which setupUi connects slots to the widgets of
// a form. It has to keep the exact spelling of the button's object name, or the connection is lost
// without a build error.
void Vtl15CwvPhasor::on_openPhasorsSettigsButton_released()
{
    // With no live screens installed, the button does nothing.
    if (Vtl15IwvLiveScreens* screens = Vtl15IwvLiveScreens::installed())
        screens->showProbesSetup();
}

} // namespace Vtl15
