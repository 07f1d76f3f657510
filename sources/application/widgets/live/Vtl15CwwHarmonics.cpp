#include "Vtl15CwwHarmonics.h"

#include "LivePresentation.h"
#include "LiveTabControls.h"
#include "LiveWireChannels.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15WireIndex.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

Vtl15CplHarmonics& model()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics();
}

} // namespace

Vtl15CwwHarmonics::Vtl15CwwHarmonics(QWidget* parent)
    : Vtl15Iww(parent)
{
}

void Vtl15CwwHarmonics::setupControls()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwwHarmonics"));
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(5);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_view = new Vtl15CwvHarmonics(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setFocusPolicy(Qt::TabFocus);
    m_layout->addWidget(m_view);
    m_menu = new QWidget(this);
    m_menu->setObjectName(QStringLiteral("widget_menu"));
    m_menu->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* menuLayout = new QVBoxLayout(m_menu);
    menuLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    menuLayout->setSpacing(5);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    m_phase = new Vtl15CwgWireSelector(m_menu);
    m_phase->setObjectName(QStringLiteral("phase"));
    m_phase->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_phase->setMinimumSize(kLivePanelWidth, 10);
    m_phase->setFocusPolicy(Qt::TabFocus);
    menuLayout->addWidget(m_phase);
    m_groupBox = new QGroupBox(m_menu);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_groupBox->setMinimumSize(kLivePanelWidth, 0);
    auto* groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    groupLayout->setSpacing(0);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QVBoxLayout();
    choices->setObjectName(QStringLiteral("verticalLayout"));
    choices->setSpacing(5);
    const QMargins margins = choices->contentsMargins();
    choices->setContentsMargins(margins.left(), 0, margins.right(), 0);
    groupLayout->addLayout(choices);
    m_measurementLabel = liveChoiceLabel(m_groupBox, "label");
    m_measurement = liveChoiceCombo(m_groupBox, "comboBoxMeasurement", false);
    m_calculationsLabel = liveChoiceLabel(m_groupBox, "labelCalculations");
    m_calculations = liveChoiceCombo(m_groupBox, "comboBoxCalculations", true);
    m_unitLabel = liveChoiceLabel(m_groupBox, "labelUnit");
    m_unit = liveChoiceCombo(m_groupBox, "comboBoxUnit", true);
    for (QWidget* widget : QList<QWidget*>{m_measurementLabel, m_measurement, m_calculationsLabel,
                                           m_calculations, m_unitLabel, m_unit})
        choices->addWidget(widget);
    m_measurement->addItem(QString(), 0);
    m_measurement->addItem(QString(), 1);
    for (Vtl15CwgComboBox* combo : {m_calculations, m_unit}) {
        combo->addItem(QString());
        combo->addItem(QString());
    }
    menuLayout->addWidget(m_groupBox);
    m_line = livePanelLine(m_menu);
    menuLayout->addWidget(m_line);
    menuLayout->addItem(new QSpacerItem(20, 56, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_layout->addWidget(m_menu);
    retranslate();

    m_phase->setExclusive(true);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL1Changed, this,
            &Vtl15CwwHarmonics::slotButton1clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL2Changed, this,
            &Vtl15CwwHarmonics::slotButton2clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL3Changed, this,
            &Vtl15CwwHarmonics::slotButton3clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireNChanged, this,
            &Vtl15CwwHarmonics::slotButtonNclicked);
    connect(m_measurement, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotMeasurementChanged);
    connect(m_calculations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotTHDChanged);
    connect(m_unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotUnitChanged);
    Vtl15CplHarmonics& harmonics = model();
    connect(&liveCurrentPointGeneral(), SIGNAL(signalDataChanged()), this,
            SLOT(slotUpdateWireVisibility()));
    connect(&harmonics, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwHarmonics::slotUpdateWireVisibility);
    connect(&harmonics, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwHarmonics::slotUpdateWireVisibility);
    connect(&harmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdateWireColors()));
    connect(&harmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));

    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_phase->checkBox(wire))
            box->setChecked(harmonics.user(wire).activity());
    }
    for (const Wire wire : liveTabWires())
        selectWire(wire, harmonics.user(wire).activity());
    // A Linux meter shows its harmonics in percent of the fundamental.
    if (presentUnitAnalyzerSpecsQuery()) {
        for (const Wire wire : liveTabWires()) {
            harmonics.user(wire).setChartMode(0);
            harmonics.user(wire).setUnit(1);
        }
    }
}

void Vtl15CwwHarmonics::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    if (!hasChildObjects()) {
        setupControls();
        slotUpdateWireVisibility();
    }
    setFocus(Qt::OtherFocusReason);
    updateView();
}

void Vtl15CwwHarmonics::activateFirstOffered(Wires offered)
{
    // The view shows the current wire and the poll asks for the active one: without an active
    // wire among those offered, the first of them becomes both, so that the tab shows what it
    // asks for.
    const QList<Wire> wires = wiresInMask(offered);
    for (const Wire wire : wires) {
        if (model().user(wire).activity())
            return;
    }
    if (!wires.isEmpty())
        selectWire(wires.first(), true);
}

void Vtl15CwwHarmonics::selectWire(Wire wire, bool selected)
{
    if (!isBuilt())
        return;
    Vtl15CplHarmonics& harmonics = model();
    if (selected)
        harmonics.setCurrentWire(wire);
    harmonics.user(wire).setActivity(selected);
    updateView();
}

void Vtl15CwwHarmonics::slotButton1clicked(bool bChecked)
{
    selectWire(Wire_L1, bChecked);
}

void Vtl15CwwHarmonics::slotButton2clicked(bool bChecked)
{
    selectWire(Wire_L2, bChecked);
}

void Vtl15CwwHarmonics::slotButton3clicked(bool bChecked)
{
    selectWire(Wire_L3, bChecked);
}

void Vtl15CwwHarmonics::slotButtonNclicked(bool bChecked)
{
    selectWire(Wire_N, bChecked);
}

void Vtl15CwwHarmonics::updateView()
{
    if (!isVisible() || !isBuilt())
        return;
    m_view->updateAll();
    Vtl15CplHarmonics& harmonics = model();
    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_phase->checkBox(wire)) {
            const Vtl15CegSignalBlocker muted(box);
            box->setChecked(harmonics.user(wire).activity());
        }
    }
    const Vtl15CplHarmonicsUser& user = harmonics.user(harmonics.currentWire());
    const bool voltageAndCurrent = user.tableMode() == 0;
    for (QWidget* widget :
         QList<QWidget*>{m_calculations, m_unit, m_calculationsLabel, m_unitLabel})
        widget->setEnabled(voltageAndCurrent);
    const Vtl15CegSignalBlocker mutedMeasurement(m_measurement);
    const Vtl15CegSignalBlocker mutedCalculations(m_calculations);
    const Vtl15CegSignalBlocker mutedUnit(m_unit);
    m_measurement->setCurrentIndex(m_measurement->findData(user.tableMode()));
    m_calculations->setCurrentIndex(liveReferenceValues().indexOf(user.chartMode()));
    m_unit->setCurrentIndex(liveUnitValues().indexOf(user.unit()));
}

Vtl15CegSignalBlocker* Vtl15CwwHarmonics::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&model());
}

void Vtl15CwwHarmonics::slotUpdateWireVisibility()
{
    if (!isBuilt())
        return;
    Vtl15CplHarmonics& harmonics = model();
    {
        const Vtl15CegSignalBlocker muted(m_measurement);
        m_measurement->clear();
        if (harmonics.harmonicsWires() != Wires())
            m_measurement->addItem(tr("Voltage, current"), 0);
        if (harmonics.powerWires() != Wires()
            && presentUnitFirmwareReaches(Vtl15ImgAnalyzerFeatures::Firmware_HarmonicsPower))
            m_measurement->addItem(tr("Harmonics power"), 1);
        m_measurement->setCurrentIndex(-1);
        m_measurement->setEnabled(m_measurement->count() > 1);
    }
    m_measurement->setCurrentIndex(0);
    const Wires offered =
        wiresOfChannels(channelsForWires(harmonics.harmonicsWires() | harmonics.powerWires()));
    m_phase->setWiresAvailable(offered);
    activateFirstOffered(offered);
    updateView();
}

void Vtl15CwwHarmonics::slotMeasurementChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= m_measurement->count())
        return;
    const int kind = m_measurement->itemData(iIndex).toInt();
    for (const Wire wire : liveTabWires())
        model().user(wire).setTableMode(kind);
    updateView();
}

void Vtl15CwwHarmonics::slotTHDChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveReferenceValues().size())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setChartMode(liveReferenceValues().at(iIndex));
    updateView();
}

void Vtl15CwwHarmonics::slotUnitChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveUnitValues().size())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setUnit(liveUnitValues().at(iIndex));
    updateView();
}

void Vtl15CwwHarmonics::slotButton3d(bool bChecked)
{
    if (!isBuilt())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setMode3d(bChecked);
    updateView();
}

void Vtl15CwwHarmonics::slotFreeView(bool bChecked)
{
    if (!isBuilt())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setFreeView(bChecked);
    updateView();
}

void Vtl15CwwHarmonics::slotUpdateWireColors()
{
    if (isBuilt())
        m_view->updateGraphs();
}

void Vtl15CwwHarmonics::retranslate()
{
    if (!isBuilt())
        return;
    const Vtl15CegSignalBlocker mutedMeasurement(m_measurement);
    const Vtl15CegSignalBlocker mutedCalculations(m_calculations);
    const Vtl15CegSignalBlocker mutedUnit(m_unit);
    m_groupBox->setTitle(tr("Parameters"));
    m_measurementLabel->setText(tr("Measurement"));
    for (int i = 0; i < m_measurement->count(); ++i) {
        m_measurement->setItemText(i,
                                   m_measurement->itemData(i).toInt() == 1
                                       ? tr("Harmonics power")
                                       : tr("Voltage, current"));
    }
    m_calculationsLabel->setText(tr("THD and harmonics\nvalues relative to"));
    m_calculations->setItemText(0, tr("Fundamental"));
    m_calculations->setItemText(1, tr("RMS"));
    m_unitLabel->setText(tr("Harmonics values unit"));
    m_unit->setItemText(0, tr("[%]"));
    m_unit->setItemText(1, tr("[V], [A]"));
}

} // namespace Vtl15
