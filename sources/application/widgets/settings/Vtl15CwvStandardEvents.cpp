#include "Vtl15CwvStandardEvents.h"

#include "FormWidgets.h"

#include "FormFont.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>
#include <initializer_list>

namespace Vtl15 {

namespace {

constexpr int kSpinBoxMinimumWidthPx = 89;
constexpr int kHeadingMinimumWidthPx = 100;
constexpr int kUnitMinimumWidthPx = 20;
constexpr int kSignMinimumWidthPx = 10;
constexpr int kCaptionMinimumHeightPx = 30;
constexpr int kGridSpacingPx = 6;
constexpr int kDecimalsFractionalStep = 2;
constexpr int kDecimalsWholeStep = 0;

const QString kMinus = QString(QChar(0x2212));

QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment = {},
                  bool bold = false)
{
    auto* label = named(new QLabel(parent), name);
    label->setFont(formFont(bold));
    if (alignment != Qt::Alignment())
        label->setAlignment(alignment);
    return label;
}

// A threshold heading: bold.
QLabel* makeHeading(QWidget* parent, const char* name)
{
    return makeLabel(parent, name, {}, true);
}

QLabel* makeUnit(QWidget* parent, const char* name, bool minimumWidth = true)
{
    QLabel* label = makeLabel(parent, name, Qt::AlignCenter);
    if (minimumWidth)
        label->setMinimumWidth(kUnitMinimumWidthPx);
    return label;
}

QLabel* makeSign(QWidget* parent, const char* name, const QString& sign)
{
    QLabel* label = makeLabel(parent, name, Qt::AlignRight | Qt::AlignVCenter);
    label->setText(sign);
    return label;
}

// A word-wrapped interruption caption.
QLabel* makeCaption(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name);
    label->setWordWrap(true);
    label->setMinimumHeight(kCaptionMinimumHeightPx);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return label;
}

Vtl15CwgDoubleSpinBox* makeSpinBox(QWidget* parent, const char* name, bool alignLeft = true)
{
    auto* box = named(new Vtl15CwgDoubleSpinBox(parent), name);
    box->setFont(formFont());
    box->setLayoutDirection(Qt::LeftToRight);
    box->setMinimumWidth(kSpinBoxMinimumWidthPx);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (alignLeft)
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

QGroupBox* makeGroup(QWidget* host, const char* name)
{
    auto* group = named(new QGroupBox(host), name);
    group->setFont(formFont(true));
    return group;
}

// The group's outer grid, holding the inner one at (0, 0).
QGridLayout* makeOuterGrid(QGroupBox* group, const char* name)
{
    auto* grid = named(new QGridLayout(group), name);
    grid->setContentsMargins(5, 2, 2, 2);
    return grid;
}

QGridLayout* makeInnerGrid(QGridLayout* outer, const char* name)
{
    auto* grid = named(new QGridLayout(), name);
    outer->addLayout(grid, 0, 0);
    return grid;
}

} // namespace

void Ui_Vtl15CwvStandardEvents::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("Vtl15CwvStandardEvents"));
    host->resize(974, 471);
    host->setStyleSheet(QString());

    horizontalLayout = named(new QHBoxLayout(host), "horizontalLayout");
    verticalLayout_2 = named(new QVBoxLayout(), "verticalLayout_2");

    groupSwells = makeGroup(host, "groupSwells");
    gridLayout_5 = makeOuterGrid(groupSwells, "gridLayout_5");
    gridLayout_5->setSpacing(kGridSpacingPx);
    gridLayout_2 = makeInnerGrid(gridLayout_5, "gridLayout_2");
    gridLayout_2->setSpacing(kGridSpacingPx);
    gridLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    SwellsThresholdLabel = makeHeading(groupSwells, "SwellsThresholdLabel");
    SwellsThresholdLabel->setMinimumWidth(kHeadingMinimumWidthPx);
    gridLayout_2->addWidget(SwellsThresholdLabel, 0, 0);
    label_3 = makeSign(groupSwells, "label_3", QStringLiteral("+"));
    label_3->setMinimumWidth(kSignMinimumWidthPx);
    gridLayout_2->addWidget(label_3, 0, 1);
    SwellsTolerance = makeSpinBox(groupSwells, "SwellsTolerance");
    gridLayout_2->addWidget(SwellsTolerance, 0, 2);
    label_12 = makeUnit(groupSwells, "label_12");
    gridLayout_2->addWidget(label_12, 0, 3);
    verticalLayout_2->addWidget(groupSwells);

    groupInterruptions = makeGroup(host, "groupInterruptions");
    QWidget* interruptions = groupInterruptions;
    gridLayout_7 = makeOuterGrid(groupInterruptions, "gridLayout_7");
    gridLayout_8 = makeInnerGrid(gridLayout_7, "gridLayout_8");
    InterruptionsThresholdLabel = makeHeading(interruptions, "InterruptionsThresholdLabel");
    gridLayout_8->addWidget(InterruptionsThresholdLabel, 0, 0, 1, 3);
    InterruptionsThreshold_relation_5 =
        makeSign(interruptions, "InterruptionsThreshold_relation_5", kMinus);
    gridLayout_8->addWidget(InterruptionsThreshold_relation_5, 0, 3);
    InterruptionsTolerance = makeSpinBox(interruptions, "InterruptionsTolerance");
    gridLayout_8->addWidget(InterruptionsTolerance, 0, 4);
    label_15 = makeUnit(interruptions, "label_15");
    gridLayout_8->addWidget(label_15, 0, 5);

    InterruptionsThreshold_label = makeCaption(interruptions, "InterruptionsThreshold_label");
    gridLayout_8->addWidget(InterruptionsThreshold_label, 1, 0, 1, 4);
    InterruptionsThreshold_edit = makeSpinBox(interruptions, "InterruptionsThreshold_edit");
    gridLayout_8->addWidget(InterruptionsThreshold_edit, 1, 4);
    InterruptionsThreshold_unit = makeUnit(interruptions, "InterruptionsThreshold_unit", false);
    gridLayout_8->addWidget(InterruptionsThreshold_unit, 1, 5);

    // Rows 2 to 6: one interruption class each, transient to catastrophic.
    InterruptionsThreshold_label_0 = makeCaption(interruptions, "InterruptionsThreshold_label_0");
    gridLayout_8->addWidget(InterruptionsThreshold_label_0, 2, 0, 1, 2);
    InterruptionsThreshold_relation_0 = makeLabel(
        interruptions, "InterruptionsThreshold_relation_0", Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_8->addWidget(InterruptionsThreshold_relation_0, 2, 3);
    InterruptionsThreshold_edit_0u = makeSpinBox(interruptions, "InterruptionsThreshold_edit_0u");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_0u, 2, 4);
    InterruptionsThreshold_unit_0 = makeLabel(interruptions, "InterruptionsThreshold_unit_0");
    gridLayout_8->addWidget(InterruptionsThreshold_unit_0, 2, 5);

    InterruptionsThreshold_label_1 = makeCaption(interruptions, "InterruptionsThreshold_label_1");
    gridLayout_8->addWidget(InterruptionsThreshold_label_1, 3, 0, 1, 2);
    InterruptionsThreshold_edit_1l = makeSpinBox(interruptions, "InterruptionsThreshold_edit_1l");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_1l, 3, 2);
    InterruptionsThreshold_relation_1 = makeLabel(
        interruptions, "InterruptionsThreshold_relation_1", Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_8->addWidget(InterruptionsThreshold_relation_1, 3, 3);
    InterruptionsThreshold_edit_1u = makeSpinBox(interruptions, "InterruptionsThreshold_edit_1u");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_1u, 3, 4);
    InterruptionsThreshold_unit_1 = makeLabel(interruptions, "InterruptionsThreshold_unit_1");
    gridLayout_8->addWidget(InterruptionsThreshold_unit_1, 3, 5);

    InterruptionsThreshold_label_2 = makeCaption(interruptions, "InterruptionsThreshold_label_2");
    gridLayout_8->addWidget(InterruptionsThreshold_label_2, 4, 0, 1, 2);
    InterruptionsThreshold_edit_2l = makeSpinBox(interruptions, "InterruptionsThreshold_edit_2l");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_2l, 4, 2);
    InterruptionsThreshold_relation_2 =
        makeLabel(interruptions, "InterruptionsThreshold_relation_2");
    gridLayout_8->addWidget(InterruptionsThreshold_relation_2, 4, 3);
    InterruptionsThreshold_edit_2u = makeSpinBox(interruptions, "InterruptionsThreshold_edit_2u");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_2u, 4, 4);
    InterruptionsThreshold_unit_2 = makeLabel(interruptions, "InterruptionsThreshold_unit_2");
    gridLayout_8->addWidget(InterruptionsThreshold_unit_2, 4, 5);

    InterruptionsThreshold_label_3 = makeCaption(interruptions, "InterruptionsThreshold_label_3");
    gridLayout_8->addWidget(InterruptionsThreshold_label_3, 5, 0, 1, 2);
    InterruptionsThreshold_edit_3l = makeSpinBox(interruptions, "InterruptionsThreshold_edit_3l");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_3l, 5, 2);
    InterruptionsThreshold_relation_3 =
        makeLabel(interruptions, "InterruptionsThreshold_relation_3");
    gridLayout_8->addWidget(InterruptionsThreshold_relation_3, 5, 3);
    InterruptionsThreshold_edit_3u = makeSpinBox(interruptions, "InterruptionsThreshold_edit_3u");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_3u, 5, 4);
    InterruptionsThreshold_unit_3 = makeLabel(interruptions, "InterruptionsThreshold_unit_3");
    gridLayout_8->addWidget(InterruptionsThreshold_unit_3, 5, 5);

    InterruptionsThreshold_label_4 = makeCaption(interruptions, "InterruptionsThreshold_label_4");
    gridLayout_8->addWidget(InterruptionsThreshold_label_4, 6, 0, 1, 2);
    InterruptionsThreshold_edit_4l = makeSpinBox(interruptions, "InterruptionsThreshold_edit_4l");
    gridLayout_8->addWidget(InterruptionsThreshold_edit_4l, 6, 2);
    InterruptionsThreshold_relation_4 =
        makeLabel(interruptions, "InterruptionsThreshold_relation_4");
    gridLayout_8->addWidget(InterruptionsThreshold_relation_4, 6, 3);
    InterruptionsThreshold_unit_4 = makeLabel(interruptions, "InterruptionsThreshold_unit_4");
    gridLayout_8->addWidget(InterruptionsThreshold_unit_4, 6, 5);
    verticalLayout_2->addWidget(groupInterruptions);

    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);
    horizontalLayout->addLayout(verticalLayout_2);

    verticalLayout = named(new QVBoxLayout(), "verticalLayout");

    groupDips = makeGroup(host, "groupDips");
    groupDips->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    groupDips->setFlat(false);
    gridLayout_6 = makeOuterGrid(groupDips, "gridLayout_6");
    gridLayout_6->setHorizontalSpacing(18);
    gridLayout_6->setVerticalSpacing(2);
    gridLayout_4 = makeInnerGrid(gridLayout_6, "gridLayout_4");
    gridLayout_4->setSpacing(kGridSpacingPx);
    gridLayout_4->setSizeConstraint(QLayout::SetFixedSize);
    DipsThresholdLabel = makeHeading(groupDips, "DipsThresholdLabel");
    DipsThresholdLabel->setMinimumWidth(kHeadingMinimumWidthPx);
    gridLayout_4->addWidget(DipsThresholdLabel, 0, 0);
    label_8 = makeSign(groupDips, "label_8", kMinus);
    gridLayout_4->addWidget(label_8, 0, 1);
    DipsTolerance = makeSpinBox(groupDips, "DipsTolerance");
    gridLayout_4->addWidget(DipsTolerance, 0, 2);
    label_14 = makeUnit(groupDips, "label_14");
    gridLayout_4->addWidget(label_14, 0, 3);
    verticalLayout->addWidget(groupDips);

    rvc_groupBox = makeGroup(host, "rvc_groupBox");
    _2 = makeOuterGrid(rvc_groupBox, "_2");
    gridLayout = makeInnerGrid(_2, "gridLayout");
    gridLayout->setSpacing(kGridSpacingPx);
    label_5 = makeHeading(rvc_groupBox, "label_5");
    label_5->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    gridLayout->addWidget(label_5, 0, 0);
    label_9 = makeSign(rvc_groupBox, "label_9", QString(QChar(0x00b1)));
    gridLayout->addWidget(label_9, 0, 1);
    RVCTolerance = makeSpinBox(rvc_groupBox, "RVCTolerance");
    RVCTolerance->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    gridLayout->addWidget(RVCTolerance, 0, 2);
    label_10 = makeUnit(rvc_groupBox, "label_10", false);
    gridLayout->addWidget(label_10, 0, 3);
    label_11 = makeLabel(rvc_groupBox, "label_11");
    label_11->setMinimumHeight(kCaptionMinimumHeightPx);
    label_11->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    gridLayout->addWidget(label_11, 1, 0);
    RVCHysteresis = makeSpinBox(rvc_groupBox, "RVCHysteresis", false);
    gridLayout->addWidget(RVCHysteresis, 1, 2);
    label_13 = makeUnit(rvc_groupBox, "label_13", false);
    gridLayout->addWidget(label_13, 1, 3);
    verticalLayout->addWidget(rvc_groupBox);

    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer_2);
    horizontalLayout->addLayout(verticalLayout);

    retranslateUi(host);
    QMetaObject::connectSlotsByName(host);
}

void Ui_Vtl15CwvStandardEvents::retranslateUi(QWidget*)
{
    groupSwells->setTitle(QCoreApplication::translate("Vtl15CwvStandardEvents", "Swells"));
    SwellsThresholdLabel->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Threshold"));
    label_12->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "% Un"));
    groupInterruptions->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Interruptions"));
    InterruptionsThresholdLabel->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Threshold"));
    label_15->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "% Un"));
    InterruptionsThreshold_label->setText(QCoreApplication::translate(
        "Vtl15CwvStandardEvents", "Short term/long term interruption threshold"));
    InterruptionsThreshold_unit->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    InterruptionsThreshold_label_0->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Transient interruption threshold"));
    InterruptionsThreshold_relation_0->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "i <"));
    InterruptionsThreshold_unit_0->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    InterruptionsThreshold_label_1->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Short term interruption threshold"));
    InterruptionsThreshold_relation_1->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "\u2264 i <"));
    InterruptionsThreshold_unit_1->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    InterruptionsThreshold_label_2->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Long term interruption threshold"));
    InterruptionsThreshold_relation_2->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "\u2264 i <"));
    InterruptionsThreshold_unit_2->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    InterruptionsThreshold_label_3->setText(QCoreApplication::translate(
        "Vtl15CwvStandardEvents", "Very long term interruption threshold"));
    InterruptionsThreshold_relation_3->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "\u2264 i <"));
    InterruptionsThreshold_unit_3->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    InterruptionsThreshold_label_4->setText(QCoreApplication::translate(
        "Vtl15CwvStandardEvents", "Catastrophic interruption threshold"));
    InterruptionsThreshold_relation_4->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "\u2264 i"));
    InterruptionsThreshold_unit_4->setText(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "[s]"));
    groupDips->setTitle(QCoreApplication::translate("Vtl15CwvStandardEvents", "Dips"));
    DipsThresholdLabel->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "Threshold"));
    label_14->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "% Un"));
    rvc_groupBox->setTitle(
        QCoreApplication::translate("Vtl15CwvStandardEvents", "Rapid Voltage Changes (RVC)"));
    label_5->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "Threshold"));
    label_10->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "% Un"));
    label_11->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "Hysteresis"));
    label_13->setText(QCoreApplication::translate("Vtl15CwvStandardEvents", "% Un"));
}

const Vtl15CmgMap<int, QPair<QString, QString>> Vtl15CwvStandardEvents::s_classEdits =
    Vtl15CmgMap<int, QPair<QString, QString>>()
    << qMakePair(0, qMakePair(QString(), QStringLiteral("InterruptionsThreshold_edit_0u")))
    << qMakePair(1,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_1l"),
                           QStringLiteral("InterruptionsThreshold_edit_1u")))
    << qMakePair(2,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_2l"),
                           QStringLiteral("InterruptionsThreshold_edit_2u")))
    << qMakePair(3,
                 qMakePair(QStringLiteral("InterruptionsThreshold_edit_3l"),
                           QStringLiteral("InterruptionsThreshold_edit_3u")))
    << qMakePair(4, qMakePair(QStringLiteral("InterruptionsThreshold_edit_4l"), QString()));

Vtl15CwvStandardEvents::Vtl15CwvStandardEvents(QWidget* parent)
    : Vtl15Iwv50160(parent)
    , m_ui(std::make_unique<Ui_Vtl15CwvStandardEvents>())
{
    Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    ui.setupUi(this);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
    ui.DipsTolerance->setInverted(true);
    ui.InterruptionsTolerance->setInverted(true);

    connect(this, &Vtl15Iwv50160::signalDataChanged, this, &Vtl15CwvStandardEvents::slotChanged);
    connect(ui.InterruptionsThreshold_edit, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15Iwv50160::signalDataChanged);
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.SwellsTolerance, ui.DipsTolerance, ui.InterruptionsTolerance, ui.RVCTolerance,
          ui.RVCHysteresis})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &Vtl15Iwv50160::signalDataChanged);
    setHelpPage(QStringLiteral(
        "qthelp://oqt/doc/html/analyzer_configuration_Chapter2.2.html#50160_events"));
    for (int type : NormEvents::interruptionTypes()) {
        for (bool upper : {false, true}) {
            if (Vtl15CwgDoubleSpinBox* box = classEdit(type, upper)) {
                connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                        &Vtl15Iwv50160::signalDataChanged);
                box->setProperty("style", QStringLiteral("narrow"));
            }
        }
    }
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.InterruptionsThreshold_edit, ui.InterruptionsTolerance, ui.SwellsTolerance,
          ui.DipsTolerance, ui.RVCHysteresis, ui.RVCTolerance})
        box->setProperty("style", QStringLiteral("wide"));
    setEditable(true);
}

Vtl15CwvStandardEvents::~Vtl15CwvStandardEvents() = default;

Vtl15CwgDoubleSpinBox* Vtl15CwvStandardEvents::classEdit(int type, bool upper) const
{
    const auto it = s_classEdits.constFind(type);
    if (it == s_classEdits.constEnd()) {
        qWarning() << "Invalid voltage interruption type:" << type;
        return nullptr;
    }
    const QString& name = upper ? it.value().second : it.value().first;
    return name.isEmpty() ? nullptr : findChild<Vtl15CwgDoubleSpinBox*>(name);
}

void Vtl15CwvStandardEvents::retranslate()
{
    m_ui->retranslateUi(this);
}

void Vtl15CwvStandardEvents::setEditable(bool editable)
{
    m_editable = editable;
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    for (Vtl15CwgDoubleSpinBox* box :
         {ui.SwellsTolerance, ui.DipsTolerance, ui.InterruptionsTolerance, ui.RVCTolerance,
          ui.RVCHysteresis, ui.InterruptionsThreshold_edit})
        box->setEditable(editable);
    for (int type : NormEvents::interruptionTypes()) {
        for (bool upper : {false, true}) {
            if (Vtl15CwgDoubleSpinBox* box = classEdit(type, upper))
                box->setEditable(editable);
        }
    }
}

void Vtl15CwvStandardEvents::load(const Norm& norm)
{
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    const NormEvents& events = norm.events();
    Vtl15CwgDoubleSpinBox* const thresholds[] = {ui.SwellsTolerance, ui.DipsTolerance,
                                                 ui.InterruptionsTolerance};
    for (int type = Norms::NormEventsData::EventType_Swell;
         type <= Norms::NormEventsData::EventType_Interruption; ++type) {
        thresholds[type]->setRange(events.thresholdRange(type));
        thresholds[type]->setValue(events.threshold(type));
    }
    ui.InterruptionsThreshold_edit->setRange(events.interruptionLimitRange());
    ui.InterruptionsThreshold_edit->setValue(events.interruptionLimit());

    ui.rvc_groupBox->setVisible(norm.availability().isAvailable(Norms::NormParameters::RVC));
    ui.RVCTolerance->setRange(events.thresholdRange(Norms::NormEventsData::EventType_Rvc));
    ui.RVCTolerance->setValue(events.threshold(Norms::NormEventsData::EventType_Rvc));
    ui.RVCHysteresis->setRange(events.hysteresisRange());
    ui.RVCHysteresis->setValue(events.hysteresis());

    const bool classes =
        norm.availability().isAvailable(Norms::NormParameters::VoltageInterruptionsTypeDuration);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.InterruptionsThreshold_edit_0u,    ui.InterruptionsThreshold_edit_1l,
             ui.InterruptionsThreshold_edit_1u,    ui.InterruptionsThreshold_edit_2l,
             ui.InterruptionsThreshold_edit_2u,    ui.InterruptionsThreshold_edit_3l,
             ui.InterruptionsThreshold_edit_3u,    ui.InterruptionsThreshold_edit_4l,
             ui.InterruptionsThreshold_label_0,    ui.InterruptionsThreshold_label_1,
             ui.InterruptionsThreshold_label_2,    ui.InterruptionsThreshold_label_3,
             ui.InterruptionsThreshold_label_4,    ui.InterruptionsThreshold_relation_0,
             ui.InterruptionsThreshold_relation_1, ui.InterruptionsThreshold_relation_2,
             ui.InterruptionsThreshold_relation_3, ui.InterruptionsThreshold_relation_4,
             ui.InterruptionsThreshold_unit_0,     ui.InterruptionsThreshold_unit_1,
             ui.InterruptionsThreshold_unit_2,     ui.InterruptionsThreshold_unit_3,
             ui.InterruptionsThreshold_unit_4})
        widget->setVisible(classes);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.InterruptionsThreshold_edit,
                                                           ui.InterruptionsThreshold_label,
                                                           ui.InterruptionsThreshold_unit})
        widget->setVisible(!classes);

    loadClassEdits(norm);
}

void Vtl15CwvStandardEvents::loadClassEdits(const Norm& norm)
{
    const NormEvents& events = norm.events();
    DiscreteRange carriedRange;
    double carriedValue = 0;
    for (int type : NormEvents::interruptionTypes()) {
        const double limit = events.classLimit(type);
        const DiscreteRange own = events.classLimitRange(type);
        const double step = own.step();
        const int decimals =
            step != std::floor(step) ? kDecimalsFractionalStep : kDecimalsWholeStep;
        if (Vtl15CwgDoubleSpinBox* lower = classEdit(type, false)) {
            lower->setDecimals(decimals);
            lower->setRange(carriedRange);
            lower->setValue(carriedValue);
        }
        const DiscreteRange narrowed(own.minimum() + step, own.maximum() - step, step);
        if (Vtl15CwgDoubleSpinBox* upper = classEdit(type, true)) {
            upper->setDecimals(decimals);
            upper->setRange(narrowed);
            upper->setValue(limit);
        }
        carriedRange = narrowed;
        carriedValue = limit;
    }
}

void Vtl15CwvStandardEvents::store()
{
    const Ui_Vtl15CwvStandardEvents& ui = *m_ui;
    Norm& norm = NormTracker::instance()->currentNormProperties();
    NormEvents& events = norm.events();
    Vtl15CwgDoubleSpinBox* const thresholds[] = {ui.SwellsTolerance, ui.DipsTolerance,
                                                 ui.InterruptionsTolerance, ui.RVCTolerance};
    for (int type : Norms::NormEventsData::eventTypes())
        events.setThreshold(type, thresholds[type]->value());
    events.setInterruptionLimit(ui.InterruptionsThreshold_edit->value());
    events.setHysteresis(ui.RVCHysteresis->value());

    const QList<int> types = NormEvents::interruptionTypes();
    for (int index = 0; index + 1 < types.size(); ++index) {
        const int type = types.at(index);
        const double stored = events.classLimit(type);
        // A norm without this class keeps it without one: the edits show no value of its own.
        if (!std::isfinite(stored))
            continue;
        const Vtl15CwgDoubleSpinBox* upper = classEdit(type, true);
        const Vtl15CwgDoubleSpinBox* lower = classEdit(types.at(index + 1), false);
        if (upper != nullptr && upper->value() != stored)
            events.setClassLimit(type, upper->value());
        else if (lower != nullptr && lower->value() != stored)
            events.setClassLimit(type, lower->value());
    }
}

void Vtl15CwvStandardEvents::showEvent(QShowEvent* event)
{
    Vtl15Iwv50160::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardEvents::slotChanged()
{
    if (!m_editable)
        return;
    store();
    Norm& norm = NormTracker::instance()->currentNormProperties();
    // Both edits of every class boundary show the stored limit again, within the ranges the new
    // neighbours allow; a stale twin would otherwise undo the edit at the next store.
    // Hidden class edits cannot go stale.
    if (norm.availability().isAvailable(Norms::NormParameters::VoltageInterruptionsTypeDuration)) {
        const bool wasBlocked = blockSignals(true);
        loadClassEdits(norm);
        blockSignals(wasBlocked);
    }
    // A range that narrows clamps its box, and the clamped value is stored in turn.
    m_ui->RVCTolerance->setRange(
        norm.events().thresholdRange(Norms::NormEventsData::EventType_Rvc));
    m_ui->RVCHysteresis->setRange(norm.events().hysteresisRange());
}

} // namespace Vtl15
