#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"

#include "FormWidgets.h"
#include "SilencedChildren.h"
#include "TariffPages.h"
#include "Vtl15CetfTariffFormater.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgRateDataVertical.h"
#include "Vtl15CwgrClock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

const char kFormContext[] = "Vtl15CdfEnergyCostCalculatorSingleZone";
constexpr int kNameMaximumLength = 12;

Vtl15CpcTariffSingleZone* editedTariff()
{
    Vtl15CpcTariffs* tariffs = editedTariffs();
    if (!tariffs) {
        qWarning() << "null pointer";
        return nullptr;
    }
    return qobject_cast<Vtl15CpcTariffSingleZone*>(
        &tariffs->tariff(Settings::TariffType_SingleZone));
}

} // namespace

Vtl15CdfEnergyCostCalculatorSingleZone::Vtl15CdfEnergyCostCalculatorSingleZone(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    buildForm();
    m_clock->setWholeDay(true);
    connect(m_tariffSymbol, &QLineEdit::editingFinished, this,
            &Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged);
    connect(m_rateHourRate, &Vtl15CwgRateDataVertical::signalChanged, this,
            &Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged);
    retranslate();
}

void Vtl15CdfEnergyCostCalculatorSingleZone::buildForm()
{
    setObjectName(QStringLiteral("Vtl15CdfEnergyCostCalculatorSingleZone"));
    resize(1241, 530);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    m_groupBox = makeNamed<QGroupBox>(this, "groupBox");
    auto* nameLine = named(new QHBoxLayout(m_groupBox), "horizontalLayout");
    auto* nameColumn = named(new QVBoxLayout(), "verticalLayout_2");
    m_tariffName = makeNamed<QLabel>(m_groupBox, "tariffName");
    m_tariffSymbol = makeNamed<QLineEdit>(m_groupBox, "tariffSymbol");
    m_tariffSymbol->setMaxLength(kNameMaximumLength);
    nameColumn->addWidget(m_tariffName);
    nameColumn->addWidget(m_tariffSymbol);
    nameLine->addLayout(nameColumn);
    nameLine->addStretch();
    m_rateHourRate = makeNamed<Vtl15CwgRateDataVertical>(m_groupBox, "rateHourRate");
    nameLine->addWidget(m_rateHourRate);
    layout->addWidget(m_groupBox);

    m_groupBox2 = makeNamed<QGroupBox>(this, "groupBox_2");
    m_groupBox2->setMinimumHeight(150);
    auto* zoneLine = named(new QHBoxLayout(m_groupBox2), "horizontalLayout_2");
    m_tariffInfo = makeNamed<QLabel>(m_groupBox2, "tariffInfo");
    m_tariffInfo->setMinimumHeight(70);
    m_tariffInfo->setAlignment(Qt::AlignCenter);
    zoneLine->addWidget(m_tariffInfo);
    m_clock = makeNamed<Vtl15CwgrClock>(m_groupBox2, "clock");
    m_clock->setMinimumSize(80, 80);
    m_clock->setFrameShape(QFrame::StyledPanel);
    zoneLine->addWidget(m_clock);
    layout->addWidget(m_groupBox2);
    layout->addStretch();
}

void Vtl15CdfEnergyCostCalculatorSingleZone::retranslate()
{
    m_groupBox->setTitle(QCoreApplication::translate(kFormContext, "Single-zone rate"));
    m_tariffName->setText(QCoreApplication::translate(kFormContext, "Tariff name"));
    m_groupBox2->setTitle(QCoreApplication::translate(kFormContext, "Billing zones"));
    m_tariffInfo->setText(QCoreApplication::translate(kFormContext, "Mon-Sun 01.01-31.12"));
    m_rateHourRate->setName(Vtl15CetfTariffFormater::rateTypeName(Settings::TariffRateType_AllDay));
    refresh();
}

void Vtl15CdfEnergyCostCalculatorSingleZone::refresh()
{
    Vtl15CpcTariffSingleZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    const EditorsBlocker blocker({m_tariffSymbol, m_rateHourRate});
    if (Vtl15CpcTariffs* tariffs = editedTariffs())
        m_rateHourRate->setCurrency(tariffs->currency());
    m_rateHourRate->setValue(tariff->rate(Settings::TariffRateType_AllDay));
    m_tariffSymbol->setText(tariff->name());
}

void Vtl15CdfEnergyCostCalculatorSingleZone::slotChanged()
{
    Vtl15CpcTariffSingleZone* tariff = editedTariff();
    if (!tariff) {
        qWarning() << "null pointer";
        return;
    }
    // Both are read first: storing the rate refreshes the page, which shows the stored name.
    const double rate = m_rateHourRate->value();
    const QString name = m_tariffSymbol->text();
    const EditorsBlocker blocker({m_tariffSymbol, m_rateHourRate});
    tariff->setRate(Settings::TariffRateType_AllDay, rate);
    tariff->setName(name);
}

Vtl15CdfEnergyCostCalculatorSingleZone::~Vtl15CdfEnergyCostCalculatorSingleZone()
{
    silenceChildren(this);
}

} // namespace Vtl15
