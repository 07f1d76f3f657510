/*
 * Shows the harmonics of the chosen wire as a plot with tables beside it. The choices of wire,
 * table mode, unit and chart mode are read from Vtl15CalHarmonics; seriesList turns them into
 * series keys, and updateAppearance rebuilds the graph only when these differ from m_series, the
 * list built last. updateValues then brings in limits and data. The additional buttons work in
 * both directions: updateAdditionalButton copies colour and visibility from the settings, and
 * slotAdditionalButtonChanged writes a change back to them.
 */
#include "Vtl15CwvHarmonics.h"

#include "LiveScales.h"
#include "LiveSeriesKeys.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwpTableHarmonics.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace Vtl15 {

namespace {

constexpr quint8 kVoltageHarmonics = 15;
constexpr quint8 kCurrentHarmonics = 16;
constexpr quint8 kActivePowerHarmonics = 18;
constexpr quint8 kReactivePowerHarmonics = 19;
constexpr quint8 kCosPhi = 9;
constexpr quint8 kPhiUI = 17;
constexpr quint8 kPhiU = 224;
constexpr quint8 kPhiI = 225;
constexpr quint8 kCoefficients = 24;
constexpr double kNominalVoltageHeadroom = 1.1;

} // namespace

Vtl15CwvHarmonics::Vtl15CwvHarmonics(QWidget* parent)
    : Vtl15IwvLivemode(parent)
    , m_voltageMenu(new QAction(this))
    , m_currentMenu(new QAction(this))
    , m_voltageNominal(new QAction(this))
    , m_voltageAutomatic(new QAction(this))
    , m_currentNominal(new QAction(this))
    , m_currentAutomatic(new QAction(this))
    , m_hideFirstHarmonic(new QAction(this))
    , m_voltageLimits(new QAction(this))
    , m_holdFirstHarmonic(new QAction(this))
    , m_graph(&livePlotPenWidth)
    , m_harmonicAnglesOffered(presentUnitHasHarmonicAnglesFirmware())
{
    m_hideFirstHarmonic->setCheckable(true);
    m_voltageLimits->setCheckable(true);
    m_holdFirstHarmonic->setCheckable(true);
    m_holdFirstHarmonic->setChecked(true);

    m_ui.setupUi(this);

    m_ui.plot->setMinimapButtonsVisible(true);
    m_ui.plot->setVerticalRangeChoiceVisible(true);
    m_ui.plot->setZoomsVisible(true);
    // Only the voltage menu is kept in a variable, because the voltage limits action is added to
    // it as well.
    QMenu* voltage = createScaleMenu(m_voltageMenu, m_voltageAutomatic, m_voltageNominal);
    voltage->addAction(m_voltageLimits);
    m_ui.plot->addAction(m_voltageMenu);
    createScaleMenu(m_currentMenu, m_currentAutomatic, m_currentNominal);
    m_ui.plot->addAction(m_currentMenu);
    m_ui.plot->addAction(m_hideFirstHarmonic);
    m_ui.tables->addAction(m_holdFirstHarmonic);

    // No series and no additional button exists yet at this point; the buttons get their names
    // when updateAdditionalButton creates them.
    retranslate();

    // The slots hang on triggered, which setChecked does not emit. Code can therefore set a check
    // mark without running the slot, but must then bring the graph or the tables into the same
    // state itself.
    connect(m_voltageNominal, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotScaleVoltageToNominal);
    connect(m_voltageAutomatic, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotScaleVoltageAuto);
    connect(m_currentNominal, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotScaleCurrentToNominal);
    connect(m_currentAutomatic, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotScaleCurrentAuto);
    connect(m_hideFirstHarmonic, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotHideFirstHarmonic);
    connect(m_holdFirstHarmonic, &QAction::triggered, this,
            &Vtl15CwvHarmonics::slotHoldFirstHarmonic);
    connect(m_voltageLimits, &QAction::triggered, this, &Vtl15CwvHarmonics::slotVoltageLimits);

    m_ui.plot->setSetScaleButtonVisible(false);
    m_ui.plot->setScene(&m_graph, PlotType(0));
    // A Linux meter's first harmonic dwarfs the others: it starts hidden.
    if (presentUnitAnalyzerSpecsQuery()) {
        // Graph and action are set together: updateGraphs copies the action's check mark to the
        // graph, so a graph hidden without the mark would show the first harmonic again at the
        // next rebuild.
        m_graph.setFirstHarmonicHidden(true);
        m_hideFirstHarmonic->setChecked(true);
    }
}

Vtl15CwvHarmonics::~Vtl15CwvHarmonics()
{
    // The plot shows the graph held here: it lets go of it first.
    if (m_ui.plot)
        m_ui.plot->setScene(nullptr, PlotType(0));
}

// Table mode 0 gives voltage and current, mode 1 active and reactive power, and another mode an
// empty list. With mode 0, unit 1, the limits checked and no 3D, the result is three keys:
// voltage, current and limits.
QList<Vtl15CmgValueTypeWithUnit> Vtl15CwvHarmonics::seriesList() const
{
    const Wire wire = Vtl15CalHarmonics::currentWire();
    const int table = Vtl15CalHarmonics::tableMode();
    QList<quint8> types;
    if (table == 0)
        types = {kVoltageHarmonics, kCurrentHarmonics};
    else if (table == 1)
        types = {kActivePowerHarmonics, kReactivePowerHarmonics};
    QList<Vtl15CmgValueTypeWithUnit> series;
    for (const quint8 type : types) {
        series.append(liveSeriesKey(type, wire,
                                    liveSeriesUnit(type, kVoltageHarmonics, kCurrentHarmonics,
                                                   Vtl15CalHarmonics::unit(),
                                                   Vtl15CalHarmonics::chartMode())));
    }
    // The action keeps its check mark while updateAppearance hides it for another unit or table,
    // so the mark alone is not enough and the conditions are tested here again.
    if (m_voltageLimits->isChecked() && table == 0 && Vtl15CalHarmonics::unit() == 1
        && !Vtl15CalHarmonics::isMode3d())
        series.append(liveVoltageLimitsKey(wire));
    return series;
}

void Vtl15CwvHarmonics::updateAll()
{
    // A hidden view does no work. m_series still holds the list built last, so the first call
    // after it is shown notices a selection changed in the meantime.
    if (!isVisible())
        return;
    updateTexts();
    updateAppearance();
    updateValues();
}

void Vtl15CwvHarmonics::updateAppearance()
{
    // Comparing first keeps the graph's series in place while the selection stays the same, and
    // only new data flows in. A rebuild also refreshes the additional buttons.
    if (liveSeriesDiffer(seriesList(), m_series))
        updateGraphs();
    m_ui.tables->showValues();
    // The 3D mode is not asked here: the action stays on offer in it, although seriesList then
    // leaves the limits out.
    const bool limitsOffered =
        Vtl15CalHarmonics::unit() == 1 && Vtl15CalHarmonics::tableMode() == 0;
    m_voltageLimits->setEnabled(limitsOffered);
    m_voltageLimits->setVisible(limitsOffered);
    if (m_ui.plot->graph()) {
        // The colours of L1 serve the whole graph, whichever wire is shown.
        const Vtl15CplHarmonicsUser& first =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics().user(Wire_L1);
        m_graph.setBackgroundColor(first.backgroundColor());
        m_graph.setForegroundColor(first.gridColor());
    }
}

void Vtl15CwvHarmonics::updateValues()
{
    // The limits are handed over before the refresh, so that one updateData call works with the
    // present ones.
    m_graph.setLimits(Vtl15CalHarmonics::normLimits());
    m_graph.updateData();
}

void Vtl15CwvHarmonics::updateGraphs()
{
    // Remembered for the comparison in updateAppearance; without it each update would count as a
    // changed selection and rebuild the graph.
    m_series = seriesList();
    m_graph.setValueTypes(m_series);
    // The check mark is the lasting state, so the graph takes it over again after its value types
    // are replaced.
    m_graph.setFirstHarmonicHidden(m_hideFirstHarmonic->isChecked());
    updateAdditionalButtons();
}

void Vtl15CwvHarmonics::updateAdditionalButtons()
{
    updateAdditionalButton(kCosPhi);
    updateAdditionalButton(kPhiUI);
    // The flag is read from the unit when the view is constructed, not on each refresh.
    if (m_harmonicAnglesOffered) {
        updateAdditionalButton(kPhiU);
        updateAdditionalButton(kPhiI);
    }
    updateAdditionalButton(kCoefficients);
}

// Each measure type gets its button once. Later calls find it in the map and only refresh its
// colour and visibility, so the plot does not receive a second button for the same type.
void Vtl15CwvHarmonics::updateAdditionalButton(quint8 measureType)
{
    const auto found = m_additionalButtons.constFind(measureType);
    if (found != m_additionalButtons.constEnd()) {
        found.value()->setColor(Vtl15CalHarmonics::wireColor(measureType));
        found.value()->setVisible(Vtl15CalHarmonics::isWireVisible(measureType));
        return;
    }
    auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
        liveAdditionalButtonKey(measureType), Vtl15CalHarmonics::isWireVisible(measureType),
        Vtl15CalHarmonics::wireColor(measureType), 1, 1, QString());
    info->setName(additionalButtonName(measureType));
    // Connected after the info has its first values and name, so setting it up cannot write
    // anything back to the settings.
    connect(info.data(), &Vtl15CpcWaveformInfo::signalChanged, this,
            &Vtl15CwvHarmonics::slotAdditionalButtonChanged);
    m_additionalButtons.insert(measureType, info);
    m_ui.plot->addModifierWaveform(info);
}

QString Vtl15CwvHarmonics::additionalButtonName(int measureType)
{
    QString name;
    switch (measureType) {
    case kCosPhi: name = tr("cos(φ)<sub>U, I</sub>"); break;
    case kPhiUI: name = tr("φ<sub>U, I</sub>"); break;
    case kPhiU: name = tr("φ<sub>U</sub>"); break;
    case kPhiI: name = tr("φ<sub>I</sub>"); break;
    case kCoefficients: name = tr("Coefficients"); break;
    default: return QString();
    }
    // The star marks an N current that is calculated: "Coefficients" becomes "Coefficients*" on
    // wire N. An unknown type has already returned its empty name and gets no star.
    if (Vtl15CalHarmonics::currentWire() == Wire_N && isLiveNCurrentCalculated())
        name += QStringLiteral("*");
    return name;
}

void Vtl15CwvHarmonics::retranslateAdditionalButtons()
{
    for (auto it = m_additionalButtons.cbegin(); it != m_additionalButtons.cend(); ++it)
        it.value()->setName(additionalButtonName(it.key()));
}

// One slot serves all the buttons: the sender is the changed info, and its key tells the measure
// type. A direct call has no sender and changes nothing.
void Vtl15CwvHarmonics::slotAdditionalButtonChanged()
{
    const auto* info = qobject_cast<const Vtl15CpcWaveformInfo*>(sender());
    if (!info)
        return;
    const int measureType = int(info->valueTypeWithUnit().valueType().measureType());
    Vtl15CalHarmonics::setWireColor(info->color(), measureType);
    Vtl15CalHarmonics::setWireVisible(info->isVisible(), measureType);
}

void Vtl15CwvHarmonics::slotScaleVoltageToNominal()
{
    // A nominal voltage of 230 passes 1.1 * 230 = 253, which leaves room above the nominal value.
    // The current scale below passes its nominal value unchanged.
    applyLiveScale(m_ui.plot, kVoltageHarmonics, false,
                   kNominalVoltageHeadroom * liveNominalVoltage());
    // Set here as well, so that the menu also shows the right choice when the slot is called
    // directly; setChecked does not trigger the slot again.
    m_voltageNominal->setChecked(true);
}

void Vtl15CwvHarmonics::slotScaleVoltageAuto()
{
    applyLiveScale(m_ui.plot, kVoltageHarmonics, true);
    m_voltageAutomatic->setChecked(true);
}

void Vtl15CwvHarmonics::slotScaleCurrentToNominal()
{
    applyLiveScale(m_ui.plot, kCurrentHarmonics, false, liveNominalCurrent());
    m_currentNominal->setChecked(true);
}

void Vtl15CwvHarmonics::slotScaleCurrentAuto()
{
    applyLiveScale(m_ui.plot, kCurrentHarmonics, true);
    m_currentAutomatic->setChecked(true);
}

// The limits series itself is not touched here: it joins or leaves the graph when updateAppearance
// next compares seriesList with m_series.
void Vtl15CwvHarmonics::slotVoltageLimits()
{
    m_voltageAutomatic->setChecked(true);
}

// Acts on the graph at once, without waiting for a rebuild; the series list does not depend on
// this choice.
void Vtl15CwvHarmonics::slotHideFirstHarmonic(bool bChecked)
{
    m_graph.setFirstHarmonicHidden(bChecked);
}

void Vtl15CwvHarmonics::slotHoldFirstHarmonic(bool bChecked)
{
    m_ui.tables->holdFirstHarmonic(bChecked);
}

void Vtl15CwvHarmonics::retranslate()
{
    retranslateScaleActions(m_voltageMenu, m_currentMenu, m_voltageNominal, m_voltageAutomatic,
                            m_currentNominal, m_currentAutomatic);
    m_hideFirstHarmonic->setText(tr("Hide first harmonic"));
    m_hideFirstHarmonic->setShortcut(QKeySequence(tr("Alt+Shift+1")));
    m_voltageLimits->setText(tr("Voltage limits"));
    m_voltageLimits->setShortcut(QKeySequence(tr("Alt+L")));
    m_holdFirstHarmonic->setText(tr("Hold first harmonic"));
    // The series and button names are stored as finished texts, so they have to be set again along
    // with the actions.
    m_graph.updateWaveformNames();
    retranslateAdditionalButtons();
}

} // namespace Vtl15
