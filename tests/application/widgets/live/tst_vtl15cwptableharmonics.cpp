// ctest-labels: gui
// The live harmonics and interharmonics tables: the factor table and the freeze table bound to
// their models over the live-mode presentation, three frozen columns while the fundamental is
// held and one otherwise, the form's names and sizes, the window title of the language in use,
// and the canvas no table has.
#include "Vtl15CmlHarmonics.h"
#include "Vtl15CmlHarmonicsThd.h"
#include "Vtl15CwgHtmlHeaderView.h"
#include "Vtl15CwpTableHarmonics.h"
#include "Vtl15CwpTableInterharmonics.h"
#include "Vtl15CwpTablePhasor.h"
#include "Vtl15CwtFreezeTableWidget.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

// Hands every text back in angle brackets, behind the name of its context.
class MarkingTranslator final : public QTranslator
{
public:
    // Needs no translation file, as the result is built from the arguments. Context
    // "Vtl15::Vtl15CwpTableHarmonics" with the text "Harmonic values" gives
    // "Vtl15::Vtl15CwpTableHarmonics<Harmonic values>". The disambiguation and the plural count
    // are ignored.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("%1<%2>").arg(QString::fromUtf8(context),
                                            QString::fromUtf8(sourceText));
    }
    // A translator without a loaded file counts as empty by default, and installTranslator returns
    // false for an empty one. Without this override the check at its installation would fail.
    bool isEmpty() const override { return false; }
};

using TableBuilder = std::function<std::unique_ptr<QWidget>()>;

} // namespace

// Lets the builder travel through QVariant, which the test data columns and QFETCH use. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TableBuilder)

class TestVtl15CwpTableHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void bindsTheModelsAndFreezesThreeColumns()
    {
        Vtl15CwpTableHarmonics table;
        QCOMPARE(table.objectName(), QStringLiteral("Vtl15CwpTableHarmonics"));
        QCOMPARE(table.factorTable()->objectName(), QStringLiteral("table_factor"));
        QCOMPARE(table.harmonicsTable()->objectName(), QStringLiteral("table_harmonics"));
        QCOMPARE(table.factorTable()->model(), table.thdModel());
        QCOMPARE(table.harmonicsTable()->model(), table.harmonicsModel());
        // The vertical header of the table must be the very object the form hands out, so settings
        // made on one are seen on the other.
        QCOMPARE(table.harmonicsTable()->verticalHeader(), table.headerView());
        QCOMPARE(table.headerView()->defaultSectionSize(), 30);
        QCOMPARE(table.harmonicsTable()->horizontalHeader()->defaultSectionSize(), 70);
        QCOMPARE(table.factorTable()->horizontalHeader()->defaultSectionSize(), 60);
        QCOMPARE(table.maximumHeight(), 233);
        QCOMPARE(table.windowTitle(), QStringLiteral("Harmonic values"));
        // Nothing has called holdFirstHarmonic yet, so three frozen columns is the state a new
        // form starts in.
        QCOMPARE(table.harmonicsTable()->frozenColumnCount(), 3);
    }

    void holdingTheFundamental_data()
    {
        QTest::addColumn<bool>("hold");
        QTest::addColumn<int>("frozen");
        QTest::newRow("held") << true << 3;
        QTest::newRow("released") << false << 1;
    }
    void holdingTheFundamental()
    {
        QFETCH(bool, hold);
        QFETCH(int, frozen);
        Vtl15CwpTableHarmonics table;
        // The opposite state is set first so that the call under test has to change something. For
        // the "held" row the count goes from 3 to 1 and back to 3; without this step the initial 3
        // would satisfy the row by itself.
        table.holdFirstHarmonic(!hold);
        table.holdFirstHarmonic(hold);
        QCOMPARE(table.harmonicsTable()->frozenColumnCount(), frozen);
    }

    void interharmonicsFreezeTheUnitColumnOnly()
    {
        Vtl15CwpTableInterharmonics table;
        QCOMPARE(table.objectName(), QStringLiteral("Vtl15CwpTableInterharmonics"));
        QCOMPARE(table.interharmonicsTable()->objectName(), QStringLiteral("table_interharmonics"));
        QCOMPARE(table.factorTable()->model(), table.tidModel());
        QCOMPARE(table.interharmonicsTable()->model(), table.interharmonicsModel());
        QCOMPARE(table.interharmonicsTable()->frozenColumnCount(), 1);
        // The cast gives null for a header of another class, so this form must not use the HTML
        // header that the harmonics form has.
        QVERIFY(
            !qobject_cast<Vtl15CwgHtmlHeaderView*>(table.interharmonicsTable()->verticalHeader()));
        // QWIDGETSIZE_MAX is Qt's value for a widget without a size limit, in contrast to the 233
        // pixels of the harmonics form.
        QCOMPARE(table.maximumHeight(), QWIDGETSIZE_MAX);
    }

    void titleFollowsTheLanguage_data()
    {
        QTest::addColumn<TableBuilder>("build");
        QTest::addColumn<QString>("context");
        // The row stores a function instead of a widget, so the form is created inside the test
        // function and destroyed at its end. The context is the class name with its namespace, as
        // tr() passes it to the translator.
        QTest::newRow("harmonics")
            << TableBuilder([] { return std::make_unique<Vtl15CwpTableHarmonics>(); })
            << QStringLiteral("Vtl15::Vtl15CwpTableHarmonics");
        QTest::newRow("interharmonics")
            << TableBuilder([] { return std::make_unique<Vtl15CwpTableInterharmonics>(); })
            << QStringLiteral("Vtl15::Vtl15CwpTableInterharmonics");
    }
    void titleFollowsTheLanguage()
    {
        QFETCH(TableBuilder, build);
        QFETCH(QString, context);
        // The form is built before the translator is installed, so its first title is unmarked.
        // The marked title can only come from handling the language change.
        const std::unique_ptr<QWidget> table = build();
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event at once, so the title is set while the translator is still
        // installed and no event loop has to run.
        QCoreApplication::sendEvent(table.get(), &change);
        // Removal comes before the comparison because a failing QCOMPARE returns from the function
        // immediately. The marked title survives the removal, as the form already holds it as a
        // finished string.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(table->windowTitle(), context + QStringLiteral("<Harmonic values>"));
    }

    // In the room the live tab gives the tables at the main window's first size, every column of
    // the THD (and K) or TID table lies inside its view and holds its texts whole, beside the
    // spectrum table.
    void summaryTableShowsWhole_data()
    {
        QTest::addColumn<TableBuilder>("build");
        QTest::newRow("harmonics")
            << TableBuilder([] { return std::unique_ptr<QWidget>(new Vtl15CwpTableHarmonics); });
        QTest::newRow("interharmonics") << TableBuilder(
            [] { return std::unique_ptr<QWidget>(new Vtl15CwpTableInterharmonics); });
    }
    void summaryTableShowsWhole()
    {
        QFETCH(TableBuilder, build);
        const std::unique_ptr<QWidget> tables = build();
        tables->resize(556, 230);
        tables->show();
        // Column positions and widths are meaningful only after the layout has been applied to a
        // shown window, so the measuring waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(tables.get()));
        // The builder returns a plain QWidget, so the table is looked up by its object name, which
        // has to be the same in both forms.
        auto* summary = tables->findChild<QTableView*>(QStringLiteral("table_factor"));
        QVERIFY(summary && summary->model());
        const QAbstractItemModel* model = summary->model();
        // Guards against an empty model, for which the loops below would check nothing and still
        // pass.
        QVERIFY(model->columnCount() > 1);
        const QFontMetrics metrics(summary->font());
        for (int column = 0; column < model->columnCount(); ++column) {
            // Both values are relative to the viewport. A column at 120 that is 60 wide ends at
            // 180 and needs a viewport of at least 180.
            const int right =
                summary->columnViewportPosition(column) + summary->columnWidth(column);
            // A negative position would mean that the column starts to the left of the visible
            // area, for instance after scrolling.
            QVERIFY2(summary->columnViewportPosition(column) >= 0
                         && right <= summary->viewport()->width(),
                     qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                                    .arg(column)
                                    .arg(right)
                                    .arg(summary->viewport()->width())));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->data(model->index(row, column)).toString();
                // The comparison is strict: a text 60 pixels wide does not pass in a column of 60,
                // as nothing would be left for the cell's margin. The text itself is the failure
                // message and identifies the cell.
                QVERIFY2(metrics.horizontalAdvance(text) < summary->columnWidth(column),
                         qPrintable(text));
            }
        }
    }

    void noTableHasACanvas()
    {
        Vtl15CwpTableHarmonics harmonics;
        Vtl15CwpTableInterharmonics interharmonics;
        Vtl15CwpTablePhasor phasor;
        for (Vtl15Iwp* table :
             std::initializer_list<Vtl15Iwp*>{&harmonics, &interharmonics, &phasor}) {
            // One announced message covers one occurrence, so it is repeated for each table. The
            // text must match exactly, including the line break at its end.
            QTest::ignoreMessage(QtWarningMsg,
                                 "virtual QWidget* Vtl15::Vtl15Iwp::nonAcceleratedCanvas() const "
                                 "method not overloaded\n");
            QVERIFY(!table->nonAcceleratedCanvas());
        }
    }
};

VTL_TEST_MAIN(TestVtl15CwpTableHarmonics)
#include "tst_vtl15cwptableharmonics.moc"
