#include "Vtl15CwwInterharmonics.h"

#include "LivePresentation.h"
#include "LiveTabControls.h"
#include "LiveWireChannels.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwvInterharmonics.h"
#include "Vtl15WireIndex.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

Vtl15CplInterharmonics& model()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->interharmonics();
}

} // namespace

Vtl15CwwInterharmonics::Vtl15CwwInterharmonics(QWidget* parent)
    : Vtl15Iww(parent)
{
}

void Vtl15CwwInterharmonics::setupControls()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwwInterharmonics"));
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_layout->setHorizontalSpacing(5);
    m_layout->setVerticalSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* viewLayout = new QVBoxLayout();
    viewLayout->setObjectName(QStringLiteral("verticalLayout_1"));
    viewLayout->setSpacing(0);
    viewLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_view = new Vtl15CwvInterharmonics(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_view->setFocusPolicy(Qt::TabFocus);
    viewLayout->addWidget(m_view);
    m_layout->addLayout(viewLayout, 0, 0);
    auto* panel = new QVBoxLayout();
    panel->setObjectName(QStringLiteral("verticalLayout"));
    panel->setSpacing(5);
    panel->setContentsMargins(0, 0, 0, 0);
    m_layout->addLayout(panel, 0, 1);
    m_phase = new Vtl15CwgWireSelector(this);
    m_phase->setObjectName(QStringLiteral("phase"));
    m_phase->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_phase->setMinimumSize(kLivePanelWidth, 10);
    m_phase->setFocusPolicy(Qt::TabFocus);
    panel->addWidget(m_phase);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_groupBox->setMinimumSize(kLivePanelWidth, 0);
    auto* groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    groupLayout->setSpacing(0);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QVBoxLayout();
    choices->setObjectName(QStringLiteral("verticalLayout_2"));
    choices->setSpacing(5);
    const QMargins margins = choices->contentsMargins();
    choices->setContentsMargins(margins.left(), 0, margins.right(), 0);
    groupLayout->addLayout(choices);
    m_calculationsLabel = liveChoiceLabel(m_groupBox, "labelCalculations");
    m_calculations = liveChoiceCombo(m_groupBox, "comboBoxCalculations", true);
    m_unitLabel = liveChoiceLabel(m_groupBox, "labelUnit");
    m_unit = liveChoiceCombo(m_groupBox, "comboBoxUnit", true);
    for (QWidget* widget :
         QList<QWidget*>{m_calculationsLabel, m_calculations, m_unitLabel, m_unit})
        choices->addWidget(widget);
    for (Vtl15CwgComboBox* combo : {m_calculations, m_unit}) {
        combo->addItem(QString());
        combo->addItem(QString());
    }
    panel->addWidget(m_groupBox);
    m_line = livePanelLine(this);
    panel->addWidget(m_line);
    panel->addItem(new QSpacerItem(20, 56, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();

    m_phase->setExclusive(true);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL1Changed, this,
            &Vtl15CwwInterharmonics::slotButton1clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL2Changed, this,
            &Vtl15CwwInterharmonics::slotButton2clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireL3Changed, this,
            &Vtl15CwwInterharmonics::slotButton3clicked);
    connect(m_phase, &Vtl15CwgWireSelector::signalWireNChanged, this,
            &Vtl15CwwInterharmonics::slotButtonNclicked);
    connect(m_calculations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwInterharmonics::slotTIDChanged);
    connect(m_unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwInterharmonics::slotUnitChanged);
    Vtl15CplInterharmonics& interharmonics = model();
    connect(&liveCurrentPointGeneral(), SIGNAL(signalDataChanged()), this,
            SLOT(slotUpdateWireVisibility()));
    connect(&interharmonics, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwInterharmonics::slotUpdateWireVisibility);
    connect(&interharmonics, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwInterharmonics::slotUpdateWireVisibility);
    connect(&interharmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdateWireColors()));
    connect(&interharmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));

    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_phase->checkBox(wire))
            box->setChecked(interharmonics.user(wire).activity());
    }
    for (const Wire wire : liveTabWires())
        selectWire(wire, interharmonics.user(wire).activity());
}

void Vtl15CwwInterharmonics::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    if (!hasChildObjects()) {
        setupControls();
        slotUpdateWireVisibility();
    }
    setFocus(Qt::OtherFocusReason);
    updateView();
}

void Vtl15CwwInterharmonics::activateFirstOffered(Wires offered)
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

void Vtl15CwwInterharmonics::selectWire(Wire wire, bool selected)
{
    if (!isBuilt())
        return;
    Vtl15CplInterharmonics& interharmonics = model();
    if (selected)
        interharmonics.setCurrentWire(wire);
    interharmonics.user(wire).setActivity(selected);
    updateView();
}

void Vtl15CwwInterharmonics::slotButton1clicked(bool bChecked)
{
    selectWire(Wire_L1, bChecked);
}

void Vtl15CwwInterharmonics::slotButton2clicked(bool bChecked)
{
    selectWire(Wire_L2, bChecked);
}

void Vtl15CwwInterharmonics::slotButton3clicked(bool bChecked)
{
    selectWire(Wire_L3, bChecked);
}

void Vtl15CwwInterharmonics::slotButtonNclicked(bool bChecked)
{
    selectWire(Wire_N, bChecked);
}

void Vtl15CwwInterharmonics::updateView()
{
    if (!isVisible() || !isBuilt())
        return;
    m_view->updateAll();
    Vtl15CplInterharmonics& interharmonics = model();
    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_phase->checkBox(wire)) {
            const Vtl15CegSignalBlocker muted(box);
            box->setChecked(interharmonics.user(wire).activity());
        }
    }
    const Vtl15CplInterharmonicsUser& user = interharmonics.user(interharmonics.currentWire());
    const Vtl15CegSignalBlocker mutedCalculations(m_calculations);
    const Vtl15CegSignalBlocker mutedUnit(m_unit);
    m_calculations->setCurrentIndex(liveReferenceValues().indexOf(user.tidReference()));
    m_unit->setCurrentIndex(liveUnitValues().indexOf(user.unit()));
}

Vtl15CegSignalBlocker* Vtl15CwwInterharmonics::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&model());
}

void Vtl15CwwInterharmonics::slotUpdateWireVisibility()
{
    if (!isBuilt())
        return;
    const Wires offered = wiresOfChannels(channelsForWires(model().wires()));
    m_phase->setWiresAvailable(offered);
    activateFirstOffered(offered);
    updateView();
}

void Vtl15CwwInterharmonics::slotTIDChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveReferenceValues().size())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setTidReference(liveReferenceValues().at(iIndex));
    updateView();
}

void Vtl15CwwInterharmonics::slotUnitChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveUnitValues().size())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setUnit(liveUnitValues().at(iIndex));
    updateView();
}

void Vtl15CwwInterharmonics::slotButton3d(bool bChecked)
{
    if (!isBuilt())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setMode3d(bChecked);
    updateView();
}

void Vtl15CwwInterharmonics::slotFreeView(bool bChecked)
{
    if (!isBuilt())
        return;
    for (const Wire wire : liveTabWires())
        model().user(wire).setFreeView(bChecked);
    updateView();
}

void Vtl15CwwInterharmonics::slotUpdateWireColors()
{
    if (isBuilt())
        m_view->updateGraphs();
}

void Vtl15CwwInterharmonics::retranslate()
{
    if (!isBuilt())
        return;
    const Vtl15CegSignalBlocker mutedCalculations(m_calculations);
    const Vtl15CegSignalBlocker mutedUnit(m_unit);
    m_groupBox->setTitle(tr("Parameters"));
    m_calculationsLabel->setText(tr("TID and interharmonics\nvalues relative to"));
    m_calculations->setItemText(0, tr("Fundamental"));
    m_calculations->setItemText(1, tr("RMS"));
    m_unitLabel->setText(tr("Interharmonics values unit"));
    m_unit->setItemText(0, tr("[%]"));
    m_unit->setItemText(1, tr("[V], [A]"));
}

} // namespace Vtl15
