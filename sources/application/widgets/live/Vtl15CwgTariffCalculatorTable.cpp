/*
 * Prices the energy booked by a live calculator under three tariffs and writes it to a two-row
 * table, one column per tariff. Collecting and showing are separate paths. The timer runs poll(),
 * which asks the live-mode screen for data, and the screen's signal then goes straight to the
 * calculator. updateTable() has the calculator book, reads the models and rewrites the cells. Both
 * paths start with followTariffs(), so that models and zone boundaries match the configuration
 * before they are used.
 */
#include "Vtl15CwgTariffCalculatorTable.h"

#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15Cpl.h"
#include "Vtl15IwvLiveScreens.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

const QColor Vtl15CwgTariffCalculatorTable::kHighestCostColor = QColor(0xe8, 0xd1, 0xd1);
const QColor Vtl15CwgTariffCalculatorTable::kLowestCostColor = QColor(0xd1, 0xe8, 0xd1);

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
// The energy formatter's notation: one common prefix, the unit in the label.
constexpr int kEnergyMode = 2;

Vtl15CmtDateTime systemNow()
{
    return Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime());
}

Vtl15CpcTariffs& configuredTariffs()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
}

const Vtl15CplMeasurementsData* liveMeasurements()
{
    return &Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
}

QObject* openLiveModeScreen()
{
    Vtl15IwvLiveScreens* screens = Vtl15IwvLiveScreens::installed();
    return screens ? screens->openLiveModeScreen() : nullptr;
}

// The flags count as much as the times: visibility decides which zones the multi-zone tariff
// prices with, and the enabled flag decides whether the evening times become boundaries.
bool sameZone(const Vtl15CpcBillingZone& a, const Vtl15CpcBillingZone& b)
{
    if (a.dateFrom() != b.dateFrom() || a.dateTo() != b.dateTo() || a.year() != b.year()
        || a.days() != b.days() || a.isEnabled() != b.isEnabled() || a.isVisible() != b.isVisible())
        return false;
    for (int type = 0; type < Vtl15CpcBillingZone::kTimeTypeCount; ++type) {
        if (a.time(type) != b.time(type))
            return false;
    }
    return true;
}

// Prices compare by value; two missing prices (NaN) are the same.
bool samePrice(double a, double b)
{
    // NaN is unequal even to itself. Without the second test a tariff with a missing price would
    // look changed, and be loaded again, at every poll.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameTariff(const Vtl15IpcTariff& a, const Vtl15IpcTariff& b)
{
    if (a.name() != b.name() || a.rateTypes() != b.rateTypes()
        || a.billingZones().size() != b.billingZones().size())
        return false;
    for (const Vtl15CetfTariffsSettings::TariffRateType type : a.rateTypes()) {
        if (!samePrice(a.rate(type), b.rate(type)))
            return false;
    }
    for (int i = 0; i < a.billingZones().size(); ++i) {
        if (!sameZone(*a.billingZones().at(i), *b.billingZones().at(i)))
            return false;
    }
    return true;
}

// What the table prices with: the three tariffs (the currency is followed on its own).
bool sameTariffs(const Vtl15CpcTariffs& a, const Vtl15CpcTariffs& b)
{
    return sameTariff(a.singleZone(), b.singleZone()) && sameTariff(a.multiZone(), b.multiZone())
        && sameTariff(a.annual(), b.annual());
}

QTableWidgetItem* centredItem()
{
    auto* item = new QTableWidgetItem();
    item->setTextAlignment(int(kCentred));
    return item;
}

} // namespace

// Members are set up in the order of their declaration: m_clock comes before m_calculator, which
// receives it, and the rate models come before the calculator and so outlive it.
Vtl15CwgTariffCalculatorTable::Vtl15CwgTariffCalculatorTable(QWidget* parent, Clock clock)
    : QFrame(parent)
    , m_clock(clock ? std::move(clock) : Clock(systemNow))
    , m_calculator(liveMeasurements(), m_clock)
    , m_currency(configuredTariffs().currency())
{
    m_ui.setupUi(this);
    m_table = m_ui.tableWidget_1;
    Vtl15CpcTariffs& tariffs = configuredTariffs();
    connect(&tariffs, &Vtl15CpcTariffs::signalCurrencyChanged, this,
            &Vtl15CwgTariffCalculatorTable::slotCurrencyChanged);
    loadTariffs(tariffs);
    // The order fixes the columns: model i is shown in column i + 1, and loadTariffs() lists the
    // names in the same order.
    m_calculator.setRateModels({&m_singleZoneModel, &m_multiZoneModel, &m_annualModel});

    QTimer::singleShot(0, this, &Vtl15CwgTariffCalculatorTable::slotInitConnections);
    m_pollTimerId = startTimer(kPollIntervalMs, Qt::CoarseTimer);

    const int columns = std::min(m_calculator.rateModels().size(), kColumnCount - 1);
    for (int column = 1; column <= columns; ++column) {
        for (const int row : {kEnergyRow, kCostRow}) {
            // updateTable() writes to these items directly and needs them to exist. Those of the
            // unit column are not created here and have to come from the form.
            if (!m_table->item(row, column))
                m_table->setItem(row, column, centredItem());
            m_table->item(row, column)->setTextAlignment(int(kCentred));
        }
    }
    showTariffNames();
}

void Vtl15CwgTariffCalculatorTable::retranslateUi()
{
    m_ui.retranslateUi(this);
    m_currency.setCurrency(configuredTariffs().currency());
}

void Vtl15CwgTariffCalculatorTable::loadTariffs(const Vtl15CpcTariffs& tariffs)
{
    // The copy is what followTariffs() compares with, so it is renewed together with the models; a
    // change is then taken over once.
    m_loadedTariffs = tariffs;
    // The models keep what they booked: it is priced anew at the rates and zones loaded here.
    m_singleZoneModel.load(tariffs.singleZone());
    // The multi-zone tariff prices with the zones it shows, the annual tariff with every month.
    m_multiZoneModel.load(tariffs.multiZone(), true);
    m_annualModel.load(tariffs.annual(), false);
    m_tariffNames = QStringList{tariffs.singleZone().name(), tariffs.multiZone().name(),
                                tariffs.annual().name()};
    m_boundaryTimes = zoneBoundaries(tariffs);
}

void Vtl15CwgTariffCalculatorTable::showTariffNames()
{
    for (int i = 0; i < m_tariffNames.size() && i + 1 < kColumnCount; ++i)
        m_table->horizontalHeaderItem(i + 1)->setText(m_tariffNames.at(i));
}

void Vtl15CwgTariffCalculatorTable::followTariffs()
{
    // Only the currency has a signal connected here; other changes are found by comparing values
    // with the loaded copy.
    const Vtl15CpcTariffs& tariffs = configuredTariffs();
    if (sameTariffs(tariffs, m_loadedTariffs))
        return;
    loadTariffs(tariffs);
    showTariffNames();
}

QList<QTime> Vtl15CwgTariffCalculatorTable::zoneBoundaries(const Vtl15CpcTariffs& tariffs)
{
    using Settings = Vtl15CetfTariffsSettings;
    QList<QTime> times;
    auto add = [&times](const QTime& time) {
        if (time.isValid() && !times.contains(time))
            times.append(time);
    };
    for (const Vtl15IpcTariff* tariff : {static_cast<const Vtl15IpcTariff*>(&tariffs.multiZone()),
                                         static_cast<const Vtl15IpcTariff*>(&tariffs.annual())}) {
        // Visibility is not tested: a listed zone adds its times even when it is not shown.
        for (const Settings::ZoneType type : tariff->zoneTypes()) {
            const Vtl15CpcBillingZone& zone = tariff->billingZone(type);
            add(zone.time(Settings::TimeType_FromMorning));
            add(zone.time(Settings::TimeType_ToMorning));
            if (zone.isEnabled()) {
                add(zone.time(Settings::TimeType_FromEvening));
                add(zone.time(Settings::TimeType_ToEvening));
            }
        }
    }
    std::sort(times.begin(), times.end());
    return times;
}

bool Vtl15CwgTariffCalculatorTable::isNearBoundary(const QTime& time,
                                                   const QList<QTime>& boundaries)
{
    for (const QTime& boundary : boundaries) {
        const QTime from = boundary.addSecs(-kBoundaryMarginSeconds);
        const QTime to = boundary.addSecs(kBoundaryMarginSeconds);
        // addSecs() wraps at midnight. A boundary at 06:00 gives 05:59:50 to 06:00:10, and the
        // time must pass both tests. A boundary at 00:00 gives 23:59:50 to 00:00:10, where from is
        // the later one, so one test is enough: 23:59:55 passes the first, 12:00 passes neither.
        const bool near = from < to ? from <= time && time <= to : time >= from || time <= to;
        if (near)
            return true;
    }
    return false;
}

bool Vtl15CwgTariffCalculatorTable::analyzerPresent()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().isValid();
}

void Vtl15CwgTariffCalculatorTable::slotInitConnections()
{
    // The screen is known here only as a QObject, so signal and slot are matched by name at run
    // time. The unique connection keeps a repeated call from running the slot twice per signal.
    if (QObject* screen = openLiveModeScreen())
        connect(screen, SIGNAL(signalTariffDataCollected()), &m_calculator, SLOT(slotUpdateData()),
                Qt::UniqueConnection);
}

void Vtl15CwgTariffCalculatorTable::slotCurrencyChanged(const QString& rCurrency)
{
    m_currency.setCurrency(rCurrency);
}

void Vtl15CwgTariffCalculatorTable::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_pollTimerId) {
        QFrame::timerEvent(event);
        return;
    }
    poll();
}

void Vtl15CwgTariffCalculatorTable::poll()
{
    followTariffs();
    const bool near = isNearBoundary(m_clock().toQDateTime().time(), m_boundaryTimes);
    const bool present = analyzerPresent();
    // A lost analyzer resets the booking and requests nothing; a new one is asked at once,
    // whatever the time. In between, requests go out only near a boundary: a 20 s window at 500 ms
    // per tick makes about 40 of them.
    if (m_analyzerPresent) {
        if (!present) {
            // A new connection starts a new session: nothing booked so far carries over.
            m_calculator.resetAll();
            m_analyzerPresent = false;
        }
        if (present && near)
            requestData();
    } else if (present) {
        m_analyzerPresent = true;
        requestData();
    }
}

void Vtl15CwgTariffCalculatorTable::requestData()
{
    // The slot runs from the event loop, after poll() has returned. With the screen as receiver,
    // the call is dropped if the screen is destroyed first.
    if (QObject* screen = openLiveModeScreen())
        QTimer::singleShot(0, screen, SLOT(slotCollectTariffData()));
}

void Vtl15CwgTariffCalculatorTable::setRowBackgrounds(int column, const QBrush& brush)
{
    for (const int row : {kEnergyRow, kCostRow}) {
        if (QTableWidgetItem* item = m_table->item(row, column))
            item->setBackground(brush);
    }
}

void Vtl15CwgTariffCalculatorTable::updateTable()
{
    followTariffs();
    m_calculator.update();
    QList<float> energies;
    QList<float> costs;
    for (const Vtl15ImtfTariffRateModel* model : m_calculator.rateModels()) {
        if (!model)
            continue;
        energies.append(float(model->energy()));
        costs.append(float(model->cost()));
    }
    const bool precise =
        Vtl15CagPresenterAppState::instance()->applicationState()->isPrecisionMode();
    const Vtl15CegTextFormater energyFormater(
        QString(), tr("Wh"), precise ? kPrecisionModePrecision : kPrecision, kEnergyMode, false);
    m_table->item(kEnergyRow, kUnitColumn)->setText(energyFormater.label(energies));
    m_table->item(kCostRow, kUnitColumn)->setText(m_currency.label(costs));
    // The unit column is never given a tariff colour, so its background serves as the neutral
    // brush that clears the colours of the previous update.
    const QBrush normal = m_table->item(kCostRow, kUnitColumn)->background();

    const QStringList energyTexts = energyFormater.formatValues(energies);
    const QStringList costTexts = m_currency.formatValues(costs);
    // The smallest limit wins, so that no index below runs past the models, the tariff columns or
    // either list of texts.
    const int columns = std::min({int(m_calculator.rateModels().size()), kColumnCount - 1,
                                  int(energyTexts.size()), int(costTexts.size())});
    for (int i = 0; i < columns; ++i) {
        m_table->item(kEnergyRow, i + 1)->setText(energyTexts.at(i));
        m_table->item(kCostRow, i + 1)->setText(costTexts.at(i));
        setRowBackgrounds(i + 1, normal);
    }

    // Colours only when a single tariff is the most expensive; a tie says nothing.
    const QList<int> highest = Vtl15CetfTariffsCurrencyFormater::indexesOfMaximum(costs);
    if (highest.size() != 1)
        return;
    if (highest.first() < columns)
        setRowBackgrounds(highest.first() + 1, QBrush(kHighestCostColor));
    // All of the cheapest are coloured: costs of 1.20, 1.20 and 1.50 have one maximum, in column
    // 3, and two minima, in columns 1 and 2. Costs of 1.20, 1.50 and 1.50 have already returned
    // above.
    for (const int lowest : Vtl15CetfTariffsCurrencyFormater::indexesOfMinimum(costs)) {
        if (lowest < columns)
            setRowBackgrounds(lowest + 1, QBrush(kLowestCostColor));
    }
}

} // namespace Vtl15
