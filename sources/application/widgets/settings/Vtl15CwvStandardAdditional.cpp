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
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>

namespace Vtl15 {

namespace {

constexpr double kSignalFrequenciesKhz[Vtl15CwvStandardAdditional::kSignalCount] = {0.1, 0.5, 1, 10,
                                                                                    100};
constexpr int kLayoutSpacingPx = 5;
constexpr double kCapacitiveMinimum = -99.99;
constexpr double kPowerFactorMinimum = 0.01;
constexpr double kPowerFactorMaximum = 1.0;
constexpr double kPowerFactorStep = 0.01;

QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QLabel* centredLabel(QWidget* parent, const char* name, bool centred = true)
{
    auto* text = named(new QLabel(parent), name);
    if (centred)
        text->setAlignment(Qt::AlignCenter);
    return text;
}

QGroupBox* group(QWidget* host, const char* name, QSizePolicy::Policy vertical)
{
    auto* box = named(new QGroupBox(host), name);
    box->setSizePolicy(QSizePolicy::Minimum, vertical);
    return box;
}

QSpacerItem* expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

template <typename L>
L* layout(L* made, const char* name, int spacing)
{
    made->setObjectName(QString::fromLatin1(name));
    made->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        made->setSpacing(spacing);
    return made;
}

} // namespace

void Ui_Vtl15CwvStandardAdditional::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("Vtl15CwvStandardAdditional"));
    host->resize(867, 910);
    host->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    host->setWindowTitle(QStringLiteral("Form"));

    verticalLayout = layout(new QVBoxLayout(host), "verticalLayout", kLayoutSpacingPx);

    groupBox_controlSignals = group(host, "groupBox_controlSignals", QSizePolicy::Minimum);
    groupBox_controlSignals->setEnabled(true);
    groupBox_controlSignals->setCheckable(false);
    gridLayout_3 =
        layout(new QGridLayout(groupBox_controlSignals), "gridLayout_3", kLayoutSpacingPx);
    frame = panel(groupBox_controlSignals, "frame");
    gridLayout = layout(new QGridLayout(frame), "gridLayout", 0);
    widget = named(new Vtl15CwgCurveEditorSignals(frame), "widget");
    gridLayout->addWidget(widget, 0, 0);
    gridLayout_3->addWidget(frame, 0, 0, 3, 1);

    frame_2 = panel(groupBox_controlSignals, "frame_2");
    frame_2->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    frame_2->setMinimumHeight(10);
    gridLayout_4 = layout(new QGridLayout(frame_2), "gridLayout_4", -1);
    label = named(new QLabel(frame_2), "label");
    gridLayout_4->addWidget(label, 0, 0, 1, 2);
    timeIntervalSpinBox = named(new Vtl15CwgDoubleSpinBox(frame_2), "timeIntervalSpinBox");
    gridLayout_4->addWidget(timeIntervalSpinBox, 1, 0);
    frame_3 = panel(frame_2, "frame_3");
    horizontalLayout = layout(new QHBoxLayout(frame_3), "horizontalLayout", 0);
    label_13 = named(new QLabel(frame_3), "label_13");
    horizontalLayout->addWidget(label_13);
    gridLayout_4->addWidget(frame_3, 1, 1);
    label_1 = named(new QLabel(frame_2), "label_1");
    gridLayout_4->addWidget(label_1, 2, 0);
    label_2 = named(new QLabel(frame_2), "label_2");
    gridLayout_4->addWidget(label_2, 2, 1);
    label_3 = centredLabel(frame_2, "label_3");
    gridLayout_4->addWidget(label_3, 3, 0);
    label_4 = centredLabel(frame_2, "label_4");
    gridLayout_4->addWidget(label_4, 3, 1);
    QLabel** frequencies[] = {&label_5, &label_6, &label_7, &label_8, &label_9};
    Vtl15CwgDoubleSpinBox** thresholds[] = {&oneTenthSpinBox, &fiveTenthSpinBox, &oneSpinBox,
                                            &tenSpinBox, &hundredSpinBox};
    const char* frequencyNames[] = {"label_5", "label_6", "label_7", "label_8", "label_9"};
    const char* thresholdNames[] = {"oneTenthSpinBox", "fiveTenthSpinBox", "oneSpinBox",
                                    "tenSpinBox", "hundredSpinBox"};
    for (int row = 0; row < Vtl15CwvStandardAdditional::kSignalCount; ++row) {
        *frequencies[row] = centredLabel(frame_2, frequencyNames[row]);
        gridLayout_4->addWidget(*frequencies[row], row + 4, 0);
        *thresholds[row] = named(new Vtl15CwgDoubleSpinBox(frame_2), thresholdNames[row]);
        gridLayout_4->addWidget(*thresholds[row], row + 4, 1);
    }
    gridLayout_3->addWidget(frame_2, 0, 1);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer, 1, 1, 2, 1);
    verticalLayout->addWidget(groupBox_controlSignals);

    groupBox_tanFiCoefficient = group(host, "groupBox_tanFiCoefficient", QSizePolicy::Maximum);
    horizontalLayout_2 =
        layout(new QGridLayout(groupBox_tanFiCoefficient), "horizontalLayout_2", kLayoutSpacingPx);
    label_101 = named(new QLabel(groupBox_tanFiCoefficient), "label_101");
    horizontalLayout_2->addWidget(label_101, 0, 0);
    tanCoefficientSpinBox =
        named(new Vtl15CwgDoubleSpinBox(groupBox_tanFiCoefficient), "tanCoefficientSpinBox");
    horizontalLayout_2->addWidget(tanCoefficientSpinBox, 0, 1);
    horizontalSpacer = expandingSpacer();
    horizontalLayout_2->addItem(horizontalSpacer, 0, 2);
    label_10 = named(new QLabel(groupBox_tanFiCoefficient), "label_10");
    horizontalLayout_2->addWidget(label_10, 1, 0, 1, 3);
    verticalLayout->addWidget(groupBox_tanFiCoefficient);

    groupBox_tanPhi4QuadrantCoefficient =
        group(host, "groupBox_tanPhi4QuadrantCoefficient", QSizePolicy::Maximum);
    QWidget* quadrants = groupBox_tanPhi4QuadrantCoefficient;
    gridLayout_2 = layout(new QGridLayout(quadrants), "gridLayout_2", -1);
    label_121 = named(new QLabel(quadrants), "label_121");
    gridLayout_2->addWidget(label_121, 0, 0);
    tanLPSpinBox = named(new Vtl15CwgDoubleSpinBox(quadrants), "tanLPSpinBox");
    gridLayout_2->addWidget(tanLPSpinBox, 0, 1);
    horizontalSpacer_2 = expandingSpacer();
    gridLayout_2->addItem(horizontalSpacer_2, 0, 2);
    label_14 = named(new QLabel(quadrants), "label_14");
    gridLayout_2->addWidget(label_14, 1, 0);
    tanCNSpinBox = named(new Vtl15CwgDoubleSpinBox(quadrants), "tanCNSpinBox");
    tanCNSpinBox->setMinimum(kCapacitiveMinimum);
    tanCNSpinBox->setMaximum(0);
    tanCNSpinBox->setValue(0);
    gridLayout_2->addWidget(tanCNSpinBox, 1, 1);
    horizontalSpacer_3 = expandingSpacer();
    gridLayout_2->addItem(horizontalSpacer_3, 1, 2);
    label_15 = named(new QLabel(quadrants), "label_15");
    gridLayout_2->addWidget(label_15, 2, 0);
    tanLNSpinBox = named(new Vtl15CwgDoubleSpinBox(quadrants), "tanLNSpinBox");
    gridLayout_2->addWidget(tanLNSpinBox, 2, 1);
    horizontalSpacer_4 = expandingSpacer();
    gridLayout_2->addItem(horizontalSpacer_4, 2, 2);
    label_16 = named(new QLabel(quadrants), "label_16");
    gridLayout_2->addWidget(label_16, 3, 0);
    tanCPSpinBox = named(new Vtl15CwgDoubleSpinBox(quadrants), "tanCPSpinBox");
    tanCPSpinBox->setMinimum(kCapacitiveMinimum);
    tanCPSpinBox->setMaximum(0);
    tanCPSpinBox->setValue(0);
    gridLayout_2->addWidget(tanCPSpinBox, 3, 1);
    horizontalSpacer_5 = expandingSpacer();
    gridLayout_2->addItem(horizontalSpacer_5, 3, 2);
    label_12 = named(new QLabel(quadrants), "label_12");
    gridLayout_2->addWidget(label_12, 4, 0, 1, 3);
    verticalLayout->addWidget(groupBox_tanPhi4QuadrantCoefficient);

    groupBox_3 = group(host, "groupBox_3", QSizePolicy::Maximum);
    verticalLayout_3 = layout(new QVBoxLayout(groupBox_3), "verticalLayout_3", kLayoutSpacingPx);
    checkBox_power = named(new Vtl15CwgCheckBox(groupBox_3), "checkBox_power");
    verticalLayout_3->addWidget(checkBox_power);
    checkBox_tg = named(new Vtl15CwgCheckBox(groupBox_3), "checkBox_tg");
    verticalLayout_3->addWidget(checkBox_tg);
    verticalLayout->addWidget(groupBox_3);

    groupBox_powerFactor = group(host, "groupBox_powerFactor", QSizePolicy::Maximum);
    horizontalLayout_3 =
        layout(new QHBoxLayout(groupBox_powerFactor), "horizontalLayout_3", kLayoutSpacingPx);
    label_11 = named(new QLabel(groupBox_powerFactor), "label_11");
    horizontalLayout_3->addWidget(label_11);
    powerFactorSpinBox =
        named(new Vtl15CwgDoubleSpinBox(groupBox_powerFactor), "powerFactorSpinBox");
    powerFactorSpinBox->setMinimum(kPowerFactorMinimum);
    powerFactorSpinBox->setMaximum(kPowerFactorMaximum);
    powerFactorSpinBox->setSingleStep(kPowerFactorStep);
    horizontalLayout_3->addWidget(powerFactorSpinBox);
    horizontalSpacer_6 = expandingSpacer();
    horizontalLayout_3->addItem(horizontalSpacer_6);
    verticalLayout->addWidget(groupBox_powerFactor);

    verticalSpacer_2 = new QSpacerItem(20, 129, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer_2);

    retranslateUi(host);
    QMetaObject::connectSlotsByName(host);
}

void Ui_Vtl15CwvStandardAdditional::retranslateUi(QWidget*)
{
    groupBox_controlSignals->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "Control Signals"));
    label->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "Time interval"));
    label_13->setText(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "% of measurements"));
    label_1->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "Signal"));
    label_2->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "Threshold"));
    label_3->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "[kHz]"));
    label_4->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "[% Un]"));
    label_5->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "0.1"));
    label_6->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "0.5"));
    label_7->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "1"));
    label_8->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "10"));
    label_9->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional", "100"));
    groupBox_tanFiCoefficient->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "tan(\u03c6) coefficient"));
    label_101->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional",
                                                   "Coefficient tan(\u03c6) less than"));
    label_10->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "*Note, threshold set on 0.00 value means no evaluation."));
    groupBox_tanPhi4QuadrantCoefficient->setTitle(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "15-minutes tan(\u03c6) (4-quadrant)"));
    label_121->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "15-minutes tan(\u03c6)L+ (1st quarter) less than"));
    label_14->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "15-minutes tan(\u03c6)C- (2nd quarter) greater than"));
    label_15->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "15-minutes tan(\u03c6)L- (3rd quarter) less than"));
    label_16->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "15-minutes tan(\u03c6)C+ (4th quarter) greater than"));
    label_12->setText(QCoreApplication::translate(
        "Vtl15CwvStandardAdditional", "*Note, threshold set on 0.00 value means no evaluation."));
    groupBox_3->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "15-minutes coefficients"));
    checkBox_power->setText(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "15-minutes powers recording"));
    checkBox_tg->setText(QCoreApplication::translate("Vtl15CwvStandardAdditional",
                                                     "15-minutes tan(\u03c6) recording"));
    groupBox_powerFactor->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "Power Factor"));
    label_11->setText(
        QCoreApplication::translate("Vtl15CwvStandardAdditional", "10-minutes PF \u2265"));
}

Vtl15CwvStandardAdditional::Vtl15CwvStandardAdditional(QWidget* parent)
    : Vtl15Iwv50160(parent)
{
    ui.setupUi(this);

    // Five points at the signal frequencies on the editor's logarithmic axis, joined by lines.
    Vtl15CmgrCurveSignals& curve = m_curveSet.curve();
    for (int index = 0; index < kSignalCount; ++index) {
        curve.appendPoint(Vtl15CmgrCurvePoint(
            float(Vtl15CmgrCurveSetSignals::toX(kSignalFrequenciesKhz[index])), 0.0f));
        if (index > 0)
            curve.appendLine(Vtl15CmgrCurveLine(Vtl15CmgrCurveLine::LineType_Line));
    }
    ui.widget->setCurveSet(&m_curveSet);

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
    for (Vtl15CwgCheckBox* box : {ui.checkBox_power, ui.checkBox_tg})
        connect(box, &QAbstractButton::clicked, this,
                &Vtl15CwvStandardAdditional::slotCheckBoxChanged);
    connect(ui.widget, &Vtl15CwgCurveEditorSignals::signalPointSelected, this,
            &Vtl15CwvStandardAdditional::slotPointChanged);
    ui.checkBox_power->setEnabled(false);
    ui.checkBox_tg->setEnabled(false);
    ui.groupBox_powerFactor->hide();
}

Vtl15CwvStandardAdditional::~Vtl15CwvStandardAdditional()
{
    // The editor goes with the page's children, after the curve set it shows.
    ui.widget->setCurveSet(nullptr);
}

double Vtl15CwvStandardAdditional::signalFrequencyKhz(int index)
{
    return index >= 0 && index < kSignalCount ? kSignalFrequenciesKhz[index] : std::nan("");
}

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardAdditional::signalSpinBox(int index) const
{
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
    ui.retranslateUi(this);
}

void Vtl15CwvStandardAdditional::setEditable(bool editable)
{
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
    updateCheckBoxes();
}

void Vtl15CwvStandardAdditional::loadStandard(const Norm& norm)
{
    m_variant = Variant_Standard;
    showGroups(true, true, false, true, false);
    loadFlags(norm);
    loadControlSignals(norm);
    loadTanPhi(norm);
    ui.tanCoefficientSpinBox->setEnabled(false);
}

void Vtl15CwvStandardAdditional::loadGost(const Norm& norm)
{
    m_variant = Variant_Gost;
    showGroups(false, false, false, true, false);
    loadFlags(norm);
}

void Vtl15CwvStandardAdditional::loadExtendedThresholds(const Norm& norm)
{
    m_variant = Variant_ExtendedThresholds;
    showGroups(false, false, false, false, true);
    loadFlags(norm);
    ui.powerFactorSpinBox->setRange(norm.powerFactorRange());
    ui.powerFactorSpinBox->setValue(norm.powerFactor());
}

void Vtl15CwvStandardAdditional::loadVoltageHarmonicsExtended(const Norm& norm)
{
    m_variant = Variant_VoltageHarmonicsExtended;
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
    Vtl15CmgrCurveSignals& curve = m_curveSet.curve();
    for (int index = 0; index < kSignalCount; ++index)
        curve.point(index).setY(
            float(Vtl15CmgrCurveSetSignals::toY(signalSpinBox(index)->value())));
    ui.widget->update();
    ui.widget->view()->update();
}

void Vtl15CwvStandardAdditional::store()
{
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
    Vtl15CwgDoubleSpinBox* box = signalSpinBox(index);
    if (curve == nullptr || box == nullptr || !m_editable)
        return;
    box->setValue(Vtl15CmgrCurveSetSignals::fromY(double(curve->pointAt(index).y())));
}

void Vtl15CwvStandardAdditional::slotCheckBoxChanged(bool)
{
    if (!m_editable)
        return;
    Norm& norm = NormTracker::instance()->currentNormProperties();
    norm.setFifteenMinutesPowerRegistration(ui.checkBox_power->isChecked());
    norm.setFifteenMinutesTanPhiRegistration(ui.checkBox_tg->isChecked());
}

} // namespace Vtl15
