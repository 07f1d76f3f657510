#pragma once

#include "Vtl15CetfTariffsCurrencyFormater.h"
#include "Vtl15CmstLiveCalculatorModel.h"
#include "Vtl15CmtfTariffC11RateModel.h"
#include "Vtl15CmtfTariffRateModel.h"
#include "Vtl15CpcTariffs.h"
#include "ui_Vtl15CwgTariffCalculatorTable.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtWidgets/QFrame>

namespace Vtl15 {

// The "Tariff calculator" box of the live measurements view: while an analyzer is connected it
// shows the energy the live calculator model has booked since its last reset and what that
// energy costs under the single-zone, the multi-zone and the annual tariff, the most expensive
// tariff in red and the cheapest in green (only when one tariff alone is the most expensive).
// Owns the three rate models and the calculator model and loads the program configuration's
// tariffs into them. A later change of those tariffs (the options saved, a configuration file
// loaded) is taken over at the next poll or update: the rates, zones, names and zone boundaries
// follow, and what was booked so far is priced at the new rates, as a table built afresh would
// price it. The currency follows its edit at once.
//
// A 500 ms poll asks the open live-mode screen (through Vtl15IwvLiveScreens) for fresh energy
// data on the first tick with an analyzer present and on every tick within 10 s of a tariff zone
// boundary, so that the energy of each zone is booked at its own rate; the screen's
// signalTariffDataCollected() feeds the calculator model. Losing the analyzer resets what was
// booked. The owning view redraws the table with updateTable(). Its form is the Designer form
// Vtl15CwgTariffCalculatorTable.ui. GUI thread.
class Vtl15CwgTariffCalculatorTable : public QFrame
{
    Q_OBJECT

public:
    // The present wall-clock time; the system clock unless a test sets another.
    using Clock = Vtl15CmstLiveCalculatorModel::Clock;

    static constexpr int kPollIntervalMs = 500;
    // Half the window around a zone boundary during which data are requested on every tick.
    static constexpr int kBoundaryMarginSeconds = 10;
    static constexpr int kPrecision = 4;
    static constexpr int kPrecisionModePrecision = 8;
    // Row and column layout of the table.
    static constexpr int kEnergyRow = 0;
    static constexpr int kCostRow = 1;
    static constexpr int kUnitColumn = 0;
    static constexpr int kColumnCount = 4;
    static constexpr int kRowCount = 2;
    // Backgrounds of the most expensive and the cheapest tariff.
    static const QColor kHighestCostColor; // "#e8d1d1"
    static const QColor kLowestCostColor;  // "#d1e8d1"

    explicit Vtl15CwgTariffCalculatorTable(QWidget* parent = nullptr, Clock clock = Clock());
    ~Vtl15CwgTariffCalculatorTable() override = default;

    // Lets the calculator model book what it has not yet booked, then rewrites every cell.
    void updateTable();
    // The form's texts again, and the money formatter's currency from the tariff configuration.
    void retranslateUi();
    // One tick of the poll that timerEvent() runs every kPollIntervalMs.
    void poll();

    QTableWidget* table() const { return m_table; }
    const QStringList& tariffNames() const { return m_tariffNames; }
    const QList<QTime>& boundaryTimes() const { return m_boundaryTimes; }
    const Vtl15CetfTariffsCurrencyFormater& currencyFormater() const { return m_currency; }
    Vtl15CmstLiveCalculatorModel& calculatorModel() { return m_calculator; }
    bool isAnalyzerPresent() const { return m_analyzerPresent; }

    // Takes over the configured tariffs when they differ from those the table was loaded with;
    // poll() and updateTable() run it.
    void followTariffs();

    // The start and end times of the peaks of every zone of the multi-zone and the annual tariff
    // (an evening peak only when it is switched on), ascending, without duplicates and invalid
    // times.
    static QList<QTime> zoneBoundaries(const Vtl15CpcTariffs& tariffs);
    // Whether the time lies within kBoundaryMarginSeconds of one of the boundaries, the window
    // wrapping at midnight (a boundary at 00:00:05 covers 23:59:55 to 00:00:15).
    static bool isNearBoundary(const QTime& time, const QList<QTime>& boundaries);
    // The analyzer registry holds a present unit with a valid descriptor and an access code.
    static bool analyzerPresent();

public slots:
    // Connects the open live-mode screen's signalTariffDataCollected() to the calculator model;
    // nothing when the screen is not open. Run once, from the event loop, after construction.
    void slotInitConnections();
    // The table shows the new currency from its next update.
    void slotCurrencyChanged(const QString& rCurrency);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void loadTariffs(const Vtl15CpcTariffs& tariffs);
    void showTariffNames();
    // Has the open live-mode screen collect the tariff data; nothing when it is not open.
    void requestData();
    void setRowBackgrounds(int column, const QBrush& brush);

    Clock m_clock;
    Vtl15CmtfTariffC11RateModel m_singleZoneModel;
    Vtl15CmtfTariffRateModel m_multiZoneModel;
    Vtl15CmtfTariffRateModel m_annualModel;
    Vtl15CmstLiveCalculatorModel m_calculator;
    Vtl15CetfTariffsCurrencyFormater m_currency;
    bool m_analyzerPresent = false;
    QStringList m_tariffNames;
    QList<QTime> m_boundaryTimes;
    // A copy of the tariffs the models were loaded with, to see a later change.
    Vtl15CpcTariffs m_loadedTariffs;
    int m_pollTimerId = 0;

    Ui_Vtl15CwgTariffCalculatorTable m_ui{};
    QTableWidget* m_table = nullptr;
};

} // namespace Vtl15
