// ctest-labels: gui
// The lists of the calibration reminder: their columns share the table's width, whatever width
// the dialog gives it and whether the rows need a vertical scroll bar, so that no horizontal
// scroll bar stands under a list of one row.
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdeCloseToExpire.h"
#include "Vtl15CdeOutOfDate.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Calibrated twelve months less ten days ago, or twelve months ago: close to its expiry, or
// out of date, with the default periods.
Vtl15CmgAnalyzerUnit analyzer(int number, bool outOfDate)
{
    // addMonths() falls back to the last day of a shorter month, so 29 February 2024 less twelve
    // months gives 28 February 2023. The close case then adds ten days: on 15 March 2024 the unit
    // was calibrated on 25 March 2023.
    const QDate today = QDate::currentDate();
    // The number is padded with zeros to four digits: 1 gives PA0001 and 30 gives PA0030, so the
    // units of one run differ in this field.
    Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("OQT-R35"),
                                       QStringLiteral("PA%1").arg(number, 4, 10, QLatin1Char('0')),
                                       QString(), QString(), QStringLiteral("OQT-R35"), QString(),
                                       Vtl15Imd::Medium_Usb),
                              QVariant());
    unit.setCalibration(Vtl15CmtDateTime::fromQDate(outOfDate ? today.addMonths(-12)
                                                              : today.addMonths(-12).addDays(10)));
    unit.setRemind(true);
    return unit;
}

using PageBuilder = std::function<std::unique_ptr<CalibrationListPage>()>;

} // namespace

// Lets QTest keep a PageBuilder in a data column. It has to stand at global scope and before the
// first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(PageBuilder)

class TstCalibrationListPage : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

private slots:
    void columnsShareTheTablesWidth_data()
    {
        QTest::addColumn<PageBuilder>("build");
        QTest::addColumn<bool>("outOfDate");
        QTest::addColumn<int>("analyzers");
        QTest::addColumn<int>("width");
        // A row carries a function instead of a page, so no widget exists until the test has
        // registered its analyzers and calls it.
        const PageBuilder close = [] {
            return std::unique_ptr<CalibrationListPage>(new Vtl15CdeCloseToExpire(nullptr));
        };
        const PageBuilder out = [] {
            return std::unique_ptr<CalibrationListPage>(new Vtl15CdeOutOfDate(nullptr));
        };
        // Width 0 leaves the page at the width it takes by itself.
        QTest::newRow("close, one row, form width") << close << false << 1 << 0;
        QTest::newRow("out of date, one row, form width") << out << true << 1 << 0;
        QTest::newRow("close, one row, narrow") << close << false << 1 << 600;
        QTest::newRow("close, one row, wide") << close << false << 1 << 1100;
        // Thirty rows are there to call for a vertical scroll bar, which takes its width from the
        // viewport the columns must fill.
        QTest::newRow("out of date, many rows") << out << true << 30 << 0;
    }
    void columnsShareTheTablesWidth()
    {
        QFETCH(PageBuilder, build);
        QFETCH(bool, outOfDate);
        QFETCH(int, analyzers);
        QFETCH(int, width);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        // The device list is shared by all data rows, and a check that fails returns before the
        // clear() at the end.
        devices->clear();
        for (int i = 0; i < analyzers; ++i)
            devices->add(analyzer(i + 1, outOfDate));
        const std::unique_ptr<CalibrationListPage> page = build();
        // The height stays at the size hint, so that only the width differs between the rows.
        if (width > 0)
            page->resize(width, page->sizeHint().height());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTableWidget* table = page->table();
        // Guards the width checks below: an empty table would say nothing about columns beside
        // rows.
        QCOMPARE(table->rowCount(), analyzers);
        // A maximum of 0 means there is nothing to scroll sideways. It is retried because the
        // layout may still settle after the window is exposed.
        QTRY_VERIFY2(table->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("%1 px of columns in %2")
                                    .arg(table->horizontalHeader()->length())
                                    .arg(table->viewport()->width())));
        // Stricter than the check above: columns of 560 px in a viewport of 580 px need no scroll
        // bar either, but would leave a gap of 20 px and fail here.
        QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
        devices->clear();
    }
};

VTL_TEST_MAIN(TstCalibrationListPage)
#include "tst_calibrationlistpage.moc"
