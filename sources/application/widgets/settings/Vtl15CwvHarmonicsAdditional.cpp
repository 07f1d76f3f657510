#include "Vtl15CwvHarmonicsAdditional.h"

#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwgDoubleSpinBox.h"

#include "Vtl15Cps.h"
#include "Vtl15MeasureType.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kMaximumThreshold = 2;
constexpr quint8 kAnyChannel = 254;

QGroupBox* groupBox(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setWeight(75);
    group->setFont(font);
    return group;
}

Vtl15CwgAggregationCheck* aggregationCheck(QWidget* parent, const char* name)
{
    auto* check = new Vtl15CwgAggregationCheck(parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setFocusPolicy(Qt::TabFocus);
    return check;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setFont(QFont(QStringLiteral("Tahoma")));
    return text;
}

} // namespace

Vtl15CwvHarmonicsAdditional::Vtl15CwvHarmonicsAdditional(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    setupUi();

    m_kFactorRow.logCheckBox = m_kFactorLogEvents;
    m_kFactorRow.addThresholdWidget(kMaximumThreshold, kAnyChannel, m_kFactorMax);
    m_kFactorRow.dependentWidgets.append(m_labelMax);

    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvHarmonicsAdditional::slotChanged));
    for (Vtl15CwgAggregationCheck* check :
         {m_kFactorChecks, m_anglesChecks, m_activeChecks, m_reactiveChecks})
        connect(check, &Vtl15CwgAggregationCheckPrivate::signalStateChanged, this,
                &Vtl15IwvSettings::signalDataChanged);
    connect(m_kFactorMax, &Vtl15CwgDoubleSpinBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    connect(m_kFactorLogEvents, &QCheckBox::stateChanged, this,
            QOverload<int>::of(&Vtl15CwvHarmonicsAdditional::slotChanged));
}

void Vtl15CwvHarmonicsAdditional::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwvHarmonicsAdditional"));
    resize(673, 519);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);

    m_groupKFactor = groupBox(this, "groupKFactor");
    auto* kFactorLayout = new QVBoxLayout(m_groupKFactor);
    kFactorLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_kFactorChecks = aggregationCheck(m_groupKFactor, "KFactorCheckBoxes");
    kFactorLayout->addWidget(m_kFactorChecks);
    auto* line = new QFrame(m_groupKFactor);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    kFactorLayout->addWidget(line);
    auto* panel = new QWidget(m_groupKFactor);
    panel->setObjectName(QStringLiteral("widget_12"));
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->setObjectName(QStringLiteral("gridLayout_2"));
    panelLayout->setHorizontalSpacing(2);
    panelLayout->setVerticalSpacing(9);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_kFactorLogEvents = new Vtl15CwgCheckBox(panel);
    m_kFactorLogEvents->setObjectName(QStringLiteral("KFactorLogEvents"));
    panelLayout->addWidget(m_kFactorLogEvents, 0, 0);
    m_labelMax = label(panel, "label_121");
    m_labelMax->setMinimumWidth(40);
    panelLayout->addWidget(m_labelMax, 1, 0);
    m_kFactorMax = new Vtl15CwgDoubleSpinBox(panel);
    m_kFactorMax->setObjectName(QStringLiteral("KFactorEventsMax"));
    m_kFactorMax->setMinimumWidth(104);
    m_kFactorMax->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    panelLayout->addWidget(m_kFactorMax, 1, 1);
    kFactorLayout->addWidget(panel);
    grid->addWidget(m_groupKFactor, 0, 0, 2, 1);

    m_groupAngles = groupBox(this, "groupAngles");
    auto* anglesLayout = new QVBoxLayout(m_groupAngles);
    anglesLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_anglesChecks = aggregationCheck(m_groupAngles, "AnglesCheckBoxes");
    anglesLayout->addWidget(m_anglesChecks);
    anglesLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(m_groupAngles, 0, 1, 2, 1);

    m_groupActivePower = groupBox(this, "groupActivePower");
    auto* activeLayout = new QVBoxLayout(m_groupActivePower);
    activeLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_activeChecks = aggregationCheck(m_groupActivePower, "ActiveCheckBoxes");
    activeLayout->addWidget(m_activeChecks);
    grid->addWidget(m_groupActivePower, 2, 0);

    m_groupReactivePower = groupBox(this, "groupReactivePower");
    auto* reactiveLayout = new QVBoxLayout(m_groupReactivePower);
    reactiveLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_reactiveChecks = aggregationCheck(m_groupReactivePower, "ReactiveCheckBoxes");
    reactiveLayout->addWidget(m_reactiveChecks);
    grid->addWidget(m_groupReactivePower, 2, 1);

    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    retranslateUi();
}

void Vtl15CwvHarmonicsAdditional::retranslateUi()
{
    // The form's texts are translated under the form's own name.
    m_groupKFactor->setTitle(
        QCoreApplication::translate("Vtl15CwvHarmonicsAdditional", "K-factor"));
    m_kFactorLogEvents->setText(
        QCoreApplication::translate("Vtl15CwvHarmonicsAdditional", "Log events"));
    m_labelMax->setText(QCoreApplication::translate("Vtl15CwvHarmonicsAdditional", "Max"));
    m_groupAngles->setTitle(QCoreApplication::translate(
        "Vtl15CwvHarmonicsAdditional", "Phase angles between voltage and current harmonics"));
    m_groupActivePower->setTitle(
        QCoreApplication::translate("Vtl15CwvHarmonicsAdditional", "Harmonics active power"));
    m_groupReactivePower->setTitle(
        QCoreApplication::translate("Vtl15CwvHarmonicsAdditional", "Harmonics reactive power"));
}

void Vtl15CwvHarmonicsAdditional::retranslate()
{
    retranslateUi();
    for (Vtl15CwgAggregationCheck* check :
         {m_kFactorChecks, m_anglesChecks, m_activeChecks, m_reactiveChecks})
        check->retranslateUi();
    refresh();
}

void Vtl15CwvHarmonicsAdditional::showEvent(QShowEvent*)
{
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void Vtl15CwvHarmonicsAdditional::store()
{
    Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_kFactorChecks->store(point.aggregate(), MTCurrentKFactor);
    m_anglesChecks->store(point.aggregate(), MTAngleBetweenHarmonics);
    m_activeChecks->store(point.aggregate(), MTPHarmonics);
    m_reactiveChecks->store(point.aggregate(), MTQHarmonics);
    m_kFactorRow.store(point.event(), MTCurrentKFactor);
}

void Vtl15CwvHarmonicsAdditional::populate() { }

void Vtl15CwvHarmonicsAdditional::load()
{
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    m_kFactorChecks->load(point.aggregate(), MTCurrentKFactor);
    m_anglesChecks->load(point.aggregate(), MTAngleBetweenHarmonics);
    m_activeChecks->load(point.aggregate(), MTPHarmonics);
    m_reactiveChecks->load(point.aggregate(), MTQHarmonics);
    m_kFactorRow.load(point.event(), MTCurrentKFactor);
}

void Vtl15CwvHarmonicsAdditional::updateEditable()
{
    const bool editable = isEditable();
    m_kFactorRow.updateEditable(editable);
    for (Vtl15CwgAggregationCheck* check :
         {m_kFactorChecks, m_anglesChecks, m_activeChecks, m_reactiveChecks})
        check->setInteractive(editable);
}

} // namespace Vtl15
