/*
 * Shows part of a norm on a form and writes the user's edits back into the norm that NormTracker
 * holds as current. load picks one of five variants, whose loader shows its groups, records them
 * in m_shown and fills the boxes. An edited box emits signalDataChanged, which runs slotChanged
 * first (store, then the curve) and then the base's signal. Dragging a curve point only sets the
 * matching box, so it takes the same path. The registration check boxes go their own way and write
 * straight to the norm on a click.
 */
#include "Vtl15CwvStandardAdditional.h"

#include "FormWidgets.h"

#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrCurveLine.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgCurveEditorSignals.h"
#include "Vtl15CwgCurveEditorViewSignals.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15ImgrCurve.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>

namespace Vtl15 {

namespace {

// The index into this table is also the index of the curve points, the labels, the boxes of
// signalSpinBox and the norm's control-signal thresholds. A change of order here has to be
// repeated in the arrays of showSignalFrequencies and signalSpinBox.
constexpr double kSignalFrequenciesKhz[Vtl15CwvStandardAdditional::kSignalCount] = {0.1, 0.5, 1, 10,
                                                                                    100};

} // namespace

Vtl15CwvStandardAdditional::Vtl15CwvStandardAdditional(QWidget* parent)
    : Vtl15Iwv50160(parent)
{
    // The form's setup writes its own label texts, so the frequencies have to be filled in after
    // it.
    ui.setupUi(this);
    showSignalFrequencies();

    // Five points at the signal frequencies on the editor's logarithmic axis, joined by lines.
    Vtl15CmgrCurveSignals& curve = m_curveSet.curve();
    // The line is added only from the second point on, so five points get four lines between them.
    for (int index = 0; index < kSignalCount; ++index) {
        // The x position is set once here; later only y changes, in updateCurve. Until the first
        // such call the points lie at y 0.
        curve.appendPoint(Vtl15CmgrCurvePoint(
            float(Vtl15CmgrCurveSetSignals::toX(kSignalFrequenciesKhz[index])), 0.0f));
        if (index > 0)
            curve.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
    }
    ui.widget->setCurveSet(&m_curveSet);

    // Connected before the forwarding below: Qt calls the slots of a signal in the order of their
    // connection, so the norm already holds the new value when a host hears of the change.
    connect(this, &Vtl15CwvStandardAdditional::signalDataChanged, this,
            &Vtl15CwvStandardAdditional::slotChanged);
    // Hosts that listen to the base's signal hear this page's changes as well.
    connect(this, &Vtl15CwvStandardAdditional::signalDataChanged, this,
            &Vtl15Iwv50160::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.timeIntervalSpinBox, ui.oneTenthSpinBox, ui.fiveTenthSpinBox, ui.oneSpinBox,
          ui.tenSpinBox, ui.hundredSpinBox, ui.tanCoefficientSpinBox, ui.powerFactorSpinBox,
          ui.tanLPSpinBox, ui.tanLNSpinBox, ui.tanCPSpinBox, ui.tanCNSpinBox})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15CwvStandardAdditional::signalDataChanged);
    // clicked, unlike toggled, is not emitted by setChecked, so filling the boxes in loadFlags
    // does not write the registrations back.
    for (Vtl15CwgCheckBox* box : {ui.checkBox_power, ui.checkBox_tg})
        connect(box, &QAbstractButton::clicked, this,
                &Vtl15CwvStandardAdditional::slotCheckBoxChanged);
    connect(ui.widget, &Vtl15CwgCurveEditorSignals::signalPointSelected, this,
            &Vtl15CwvStandardAdditional::slotPointChanged);
    // Both stay disabled until updateCheckBoxes finds a GOST norm on an editable page.
    ui.checkBox_power->setEnabled(false);
    ui.checkBox_tg->setEnabled(false);
    ui.groupBox_powerFactor->hide();
}

Vtl15CwvStandardAdditional::~Vtl15CwvStandardAdditional()
{
    // The editor goes with the page's children, after the curve set it shows.
    ui.widget->setCurveSet(nullptr);
}

// An index outside 0 to 4 gives NaN, which compares unequal to every number; callers have to test
// it with std::isnan.
double Vtl15CwvStandardAdditional::signalFrequencyKhz(int index)
{
    return index >= 0 && index < kSignalCount ? kSignalFrequenciesKhz[index] : std::nan("");
}

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardAdditional::signalSpinBox(int index) const
{
    // In the order of kSignalFrequenciesKhz: index 2, for example, is 1 kHz and therefore
    // oneSpinBox.
    Vtl15CwgDoubleSpinBox* const boxes[kSignalCount] = {
        ui.oneTenthSpinBox, ui.fiveTenthSpinBox, ui.oneSpinBox, ui.tenSpinBox, ui.hundredSpinBox};
    return index >= 0 && index < kSignalCount ? boxes[index] : nullptr;
}

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardAdditional::quadrantSpinBox(int index) const
{
    // The norm's quadrant order: L+, L-, C+, C-.
    Vtl15CwgDoubleSpinBox* const boxes[] = {ui.tanLPSpinBox, ui.tanLNSpinBox, ui.tanCPSpinBox,
                                            ui.tanCNSpinBox};
    return index >= 0 && index < 4 ? boxes[index] : nullptr;
}

void Vtl15CwvStandardAdditional::retranslate()
{
    // Retranslating puts the form's own texts back into the labels, so the frequencies must be
    // written again afterwards.
    ui.retranslateUi(this);
    showSignalFrequencies();
}

void Vtl15CwvStandardAdditional::showSignalFrequencies()
{
    QLabel* const labels[kSignalCount] = {ui.label_5, ui.label_6, ui.label_7, ui.label_8,
                                          ui.label_9};
    // A default-constructed QLocale takes the application's default locale at this moment, so a
    // new language must be set as the default before retranslate is called.
    const QLocale numbers;
    for (int index = 0; index < kSignalCount; ++index)
        labels[index]->setText(numbers.toString(kSignalFrequenciesKhz[index]));
}

void Vtl15CwvStandardAdditional::setEditable(bool editable)
{
    // Set before updateCheckBoxes, which reads it. The flag also makes the three change slots
    // return early, so a read-only page writes nothing through them.
    m_editable = editable;
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.tanCoefficientSpinBox, ui.powerFactorSpinBox, ui.tanLPSpinBox, ui.tanLNSpinBox,
          ui.tanCPSpinBox, ui.tanCNSpinBox})
        box->setEditable(editable);
    ui.groupBox_controlSignals->setEnabled(editable);
    updateCheckBoxes();
}

void Vtl15CwvStandardAdditional::load(const Norm& norm)
{
    // The first matching test wins, so the order decides for a norm that meets several of them.
    // Only the last branch shows control signals, which is why the curve is updated there alone.
    if (norm.isGost()) {
        loadGost(norm);
    } else if (norm.hasExtendedHarmonicThresholds()) {
        loadExtendedThresholds(norm);
    } else if (norm.isMicroinstallations()) {
        loadMicroinstallations(norm);
    } else {
        if (norm.availability().isAvailable(Norms::NormParameters::VoltageHarmonicsExtended)
            && !norm.availability().isAvailable(Norms::NormParameters::Microinstallations))
            loadVoltageHarmonicsExtended(norm);
        else
            loadStandard(norm);
        updateCurve();
    }
    // Comes last because it depends on the m_variant that the loader has just set.
    updateCheckBoxes();
}

void Vtl15CwvStandardAdditional::loadStandard(const Norm& norm)
{
    m_variant = Variant_Standard;
    showGroups(true, true, false, true, false);
    loadFlags(norm);
    loadControlSignals(norm);
    loadTanPhi(norm);
    // The limit is shown but cannot be changed. It is still stored with the other values, since
    // store goes by m_shown and not by the enabled state.
    ui.tanCoefficientSpinBox->setEnabled(false);
}

void Vtl15CwvStandardAdditional::loadGost(const Norm& norm)
{
    // This variant leaves m_shown at 0, so store writes nothing for it; the registrations are
    // saved by slotCheckBoxChanged.
    m_variant = Variant_Gost;
    showGroups(false, false, false, true, false);
    loadFlags(norm);
}

void Vtl15CwvStandardAdditional::loadExtendedThresholds(const Norm& norm)
{
    m_variant = Variant_ExtendedThresholds;
    showGroups(false, false, false, false, true);
    loadFlags(norm);
    // The range goes first, because a spin box limits a new value to the range it has at that
    // moment. The other loaders keep the same order.
    ui.powerFactorSpinBox->setRange(norm.powerFactorRange());
    ui.powerFactorSpinBox->setValue(norm.powerFactor());
}

void Vtl15CwvStandardAdditional::loadVoltageHarmonicsExtended(const Norm& norm)
{
    m_variant = Variant_VoltageHarmonicsExtended;
    // The two kinds of tan(phi) limits exclude each other: revision 3 still shows the single
    // limit, revision 4 the four quadrants.
    const bool fourQuadrants = norm.revision() >= kFourQuadrantRevision;
    showGroups(true, !fourQuadrants, fourQuadrants, true, false);
    loadFlags(norm);
    if (fourQuadrants)
        loadFourQuadrants(norm);
    else
        loadTanPhi(norm);
    loadControlSignals(norm);
    ui.tanCoefficientSpinBox->setEnabled(true);
}

void Vtl15CwvStandardAdditional::loadMicroinstallations(const Norm& norm)
{
    // The registration flags are not loaded here; their boxes are disabled outside GOST norms, so
    // the old check marks cannot be stored by a click.
    m_variant = Variant_Microinstallations;
    showGroups(false, false, true, false, false);
    loadFourQuadrants(norm);
}

void Vtl15CwvStandardAdditional::showGroups(bool controlSignals, bool tanPhi, bool fourQuadrant,
                                            bool coefficients, bool powerFactor)
{
    ui.groupBox_controlSignals->setVisible(controlSignals);
    ui.groupBox_tanFiCoefficient->setVisible(tanPhi);
    ui.groupBox_tanPhi4QuadrantCoefficient->setVisible(fourQuadrant);
    ui.groupBox_3->setVisible(coefficients);
    ui.groupBox_powerFactor->setVisible(powerFactor);
    // Built from the arguments and not from isVisible, which is false for every group while the
    // page itself is hidden. The standard variant gives 1 + 2 = 3, the four-quadrant one 1 + 4 =
    // 5. The coefficients group has no bit, as store does not handle the registrations.
    m_shown = (controlSignals ? Shown_ControlSignals : 0) | (tanPhi ? Shown_TanPhi : 0)
        | (fourQuadrant ? Shown_FourQuadrants : 0) | (powerFactor ? Shown_PowerFactor : 0);
}

void Vtl15CwvStandardAdditional::loadFlags(const Norm& norm)
{
    ui.checkBox_power->setChecked(norm.fifteenMinutesPowerRegistration());
    ui.checkBox_tg->setChecked(norm.fifteenMinutesTanPhiRegistration());
}

void Vtl15CwvStandardAdditional::loadControlSignals(const Norm& norm)
{
    const int type = Norms::NormParameters::ControlSignalsPartial;
    ui.timeIntervalSpinBox->setRange(norm.timeInterval().range(type));
    ui.timeIntervalSpinBox->setValue(norm.timeInterval().timeInterval(type));
    for (int index = 0; index < kSignalCount; ++index) {
        signalSpinBox(index)->setRange(norm.tolerances().controlSignalRange());
        signalSpinBox(index)->setValue(norm.tolerances().controlSignalTolerance(index));
    }
}

void Vtl15CwvStandardAdditional::loadTanPhi(const Norm& norm)
{
    ui.tanCoefficientSpinBox->setRange(norm.tanPhiRange());
    ui.tanCoefficientSpinBox->setValue(norm.tanPhi());
}

void Vtl15CwvStandardAdditional::loadFourQuadrants(const Norm& norm)
{
    const NormTolerances& tolerances = norm.tolerances();
    // Both L quadrants share the inductive range and both C quadrants the capacitive one, while
    // each of the four has its own value.
    ui.tanLPSpinBox->setRange(tolerances.tangentRangeInductive());
    ui.tanLNSpinBox->setRange(tolerances.tangentRangeInductive());
    ui.tanCPSpinBox->setRange(tolerances.tangentRangeCapacitive());
    ui.tanCNSpinBox->setRange(tolerances.tangentRangeCapacitive());
    for (int index = 0; index < 4; ++index)
        quadrantSpinBox(index)->setValue(tolerances.tangentTolerance(index));
}

void Vtl15CwvStandardAdditional::updateCheckBoxes()
{
    // Only GOST norms let the user choose the registrations, and never in the preview.
    const bool enabled = m_editable && m_variant == Variant_Gost;
    ui.checkBox_power->setEnabled(enabled);
    ui.checkBox_tg->setEnabled(enabled);
}

void Vtl15CwvStandardAdditional::updateCurve()
{
    // Reads the boxes and not the norm, so the points also follow the limiting and rounding of the
    // boxes.
    Vtl15CmgrCurveSignals& curve = m_curveSet.curve();
    for (int index = 0; index < kSignalCount; ++index)
        curve.point(index).setY(
            float(Vtl15CmgrCurveSetSignals::toY(signalSpinBox(index)->value())));
    ui.widget->update();
    ui.widget->view()->update();
}

void Vtl15CwvStandardAdditional::store()
{
    // The target is the tracker's current norm, which need not be the one given to load. store
    // does not check m_editable itself; slotChanged does that before calling it.
    Norm& norm = NormTracker::instance()->currentNormProperties();
    const bool controlSignals = (m_shown & Shown_ControlSignals) != 0;
    const bool fourQuadrants = (m_shown & Shown_FourQuadrants) != 0;
    const bool tanPhi = (m_shown & Shown_TanPhi) != 0;
    if (controlSignals) {
        norm.timeInterval().setTimeInterval(Norms::NormParameters::ControlSignalsPartial,
                                            ui.timeIntervalSpinBox->value());
        for (int index = 0; index < kSignalCount; ++index)
            norm.tolerances().setControlSignalTolerance(index, signalSpinBox(index)->value());
    }
    if (fourQuadrants) {
        for (int index = 0; index < 4; ++index)
            norm.tolerances().setTangentTolerance(index, quadrantSpinBox(index)->value());
    }
    if (tanPhi)
        norm.setTanPhi(ui.tanCoefficientSpinBox->value());
    if ((m_shown & Shown_PowerFactor) != 0)
        norm.setPowerFactor(ui.powerFactorSpinBox->value());
}

void Vtl15CwvStandardAdditional::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160::showEvent(event);
    // The page itself takes the focus, so keys pressed right after it opens do not land in a value
    // box.
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardAdditional::slotChanged()
{
    if (!m_editable)
        return;
    store();
    if ((m_shown & Shown_ControlSignals) != 0)
        updateCurve();
}

void Vtl15CwvStandardAdditional::slotPointChanged(Vtl15ImgrCurve* curve, int index)
{
    // An index outside 0 to 4 gives null here and is ignored below.
    Vtl15CwgDoubleSpinBox* box = signalSpinBox(index);
    if (curve == nullptr || box == nullptr || !m_editable)
        return;
    // The norm is not written here: a changed box value emits signalDataChanged, whose slot stores
    // it and moves the point to the value the box accepted.
    box->setValue(Vtl15CmgrCurveSetSignals::fromY(double(curve->pointAt(index).y())));
}

void Vtl15CwvStandardAdditional::slotCheckBoxChanged(bool)
{
    if (!m_editable)
        return;
    Norm& norm = NormTracker::instance()->currentNormProperties();
    // Both registrations are written whichever box was clicked; the other one just gets the state
    // it shows.
    norm.setFifteenMinutesPowerRegistration(ui.checkBox_power->isChecked());
    norm.setFifteenMinutesTanPhiRegistration(ui.checkBox_tg->isChecked());
}

} // namespace Vtl15
