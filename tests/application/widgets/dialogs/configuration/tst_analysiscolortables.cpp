// ctest-labels: gui
// The analysis colour tables: what each shows, a selector's colour going into its one line
// style, the colour-change button's rule with the colour dialog accepted, nothing changed when
// it is cancelled, and refreshing without reporting a change.
#include "Vtl15CdfAnalysisColorTable.h"
#include "Vtl15CdfAnalysisColorTable1Phase.h"
#include "Vtl15CdfAnalysisColorTable4Phase.h"
#include "Vtl15CdfAnalysisColorTableAsymmetry.h"
#include "Vtl15CdfAnalysisColorTableEnergy.h"
#include "Vtl15CwgColorDialog.h"
#include "Vtl15CwgColorSelector.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

// The phase keys are single bits: 1, 2 and 4 for the three phases, 8 for the neutral, total or
// unbalance column. The list order is the column order of the tables that show all four.
const QList<int> kPhaseBits{1, 2, 4, 8};
// The codes follow the row order: 128 minimum, 129 maximum, 130 average, 131 instantaneous. A row
// index can therefore be turned into a code by position.
const QList<int> kSources{128, 129, 130, 131};

// One table of any kind, with what the tests reach in it.
struct AnyTable
{
    // Owns the table. The two pointers below lead into that table and are valid only as long as it
    // lives.
    std::unique_ptr<Vtl15CwgWidget> widget;
    Vtl15CpaPlotMeasure* measure = nullptr;
    const AnalysisColorGrid* grid = nullptr;
};

// Reads measure() and grid() through the concrete table type, then keeps the table as a plain
// Vtl15CwgWidget, so that the tests can treat all kinds alike.
template <typename Table>
AnyTable make()
{
    // The addresses are taken before the move because the local pointer is null afterwards. Moving
    // a unique_ptr leaves the table itself where it is, so the stored addresses remain valid.
    auto table = std::make_unique<Table>();
    AnyTable any;
    any.measure = &table->measure();
    any.grid = &table->grid();
    any.widget = std::move(table);
    return any;
}

// A kind that matches none of the names gets Vtl15CdfAnalysisColorTable, the table with the
// neutral column. The tests reach it as "Neutral", but a misspelt kind would end there too.
AnyTable makeTable(const QString& kind)
{
    if (kind == QLatin1String("1Phase"))
        return make<Vtl15CdfAnalysisColorTable1Phase>();
    if (kind == QLatin1String("4Phase"))
        return make<Vtl15CdfAnalysisColorTable4Phase>();
    if (kind == QLatin1String("Asymmetry"))
        return make<Vtl15CdfAnalysisColorTableAsymmetry>();
    if (kind == QLatin1String("Energy"))
        return make<Vtl15CdfAnalysisColorTableEnergy>();
    return make<Vtl15CdfAnalysisColorTable>();
}

// Relies on a header item for each section, including the last column, whose text is empty.
QStringList headers(const QTableWidget* table, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* item = orientation == Qt::Horizontal
            ? table->horizontalHeaderItem(i)
            : table->verticalHeaderItem(i);
        texts << item->text();
    }
    return texts;
}

QColor colorOf(const Vtl15CpaPlotMeasure& measure, int phaseBit, int source)
{
    return measure.phase(phaseBit).type(source).color();
}

// A colour set whose sixteen styles all differ.
void fillDistinct(Vtl15CpaPlotMeasure& measure)
{
    // Red carries the phase and green the source. For p = 2 and s = 1, phase 4 and source 129 get
    // the colour (12, 21, 30), so a mixed-up row or column shows up as a wrong colour.
    for (int p = 0; p < kPhaseBits.size(); ++p) {
        // The styles are set on a local phase object, and setPhase() below puts it back into the
        // colour set.
        Vtl15CpaPlotMeasurePhase phase = measure.phase(kPhaseBits.at(p));
        for (int s = 0; s < kSources.size(); ++s)
            phase.setType(kSources.at(s), Vtl15CpaPlotMeasurePhaseType(QColor(10 + p, 20 + s, 30)));
        measure.setPhase(kPhaseBits.at(p), phase);
    }
}

} // namespace

// Runs the same checks over five kinds of table, chosen by name through makeTable(). The tests
// first give the colour set distinct colours, then act through a selector or the colour-change
// button, and compare all sixteen styles, so that a change in a style the table does not show is
// noticed as well.
class TstAnalysisColorTables : public QObject
{
    Q_OBJECT

    // Answers the colour dialog once it is up: the colour it offers goes to offered, and the
    // picked colour is taken with OK, or the dialog is cancelled.
    static void answerColourDialog(QColor* offered, bool accepted, const QColor& picked)
    {
        // The click that opens the dialog does not return until the dialog closes, so the answer
        // has to be queued beforehand; the timer fires inside the dialog's own event loop. The
        // lambda copies the pointer offered, whose target must still exist by then.
        QTimer::singleShot(0, [=] {
            // Without a colour dialog on top the lambda leaves offered untouched. It then stays an
            // invalid colour and the caller's comparison fails.
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *offered = dialog->currentColor();
            auto* box = dialog->findChild<QDialogButtonBox*>();
            if (!box)
                return;
            // The colour has to be set before the click, because OK takes the colour that is
            // current at that moment.
            if (accepted)
                dialog->setCurrentColor(picked);
            box->button(accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
    }

private slots:

    // The headers of each kind, also after a language change, and the selectors showing the
    // colour set.
    void tablesShowTheirConductors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");
        // No translator is installed in this test, so the rows show the untranslated keys.
        const QStringList four{"short_minimum", "short_maximum", "short_average", "short_instant"};
        // The empty last header belongs to the column of the colour-change button.
        QTest::newRow("one phase") << "1Phase" << QStringList{"Phase 1", ""} << four;
        QTest::newRow("four phases")
            << "4Phase" << QStringList{"Phase 1", "Phase 2", "Phase 3", "Total", ""} << four;
        QTest::newRow("with neutral")
            << "Neutral" << QStringList{"Phase 1", "Phase 2", "Phase 3", "N", ""} << four;
        QTest::newRow("unbalance") << "Asymmetry" << QStringList{"---", ""} << four;
        QTest::newRow("energy") << "Energy"
                                << QStringList{"Phase 1", "Phase 2", "Phase 3", "Total", ""}
                                << QStringList{"short_average"};
    }
    void tablesShowTheirConductors()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        AnyTable table = makeTable(kind);
        QCOMPARE(headers(table.grid->table(), Qt::Horizontal), columns);
        QCOMPARE(headers(table.grid->table(), Qt::Vertical), rows);
        table.widget->retranslate();
        QCOMPARE(headers(table.grid->table(), Qt::Horizontal), columns);
        // The button's cell spans all rows of the last column: four rows in most tables, one in
        // the energy table.
        QCOMPARE(table.grid->table()->rowSpan(0, columns.size() - 1), rows.size());
        QVERIFY(!table.grid->changeAllButton()->icon().pixmap(24).isNull());

        fillDistinct(*table.measure);
        // Watching starts after the colours are filled in, so the count covers showing alone.
        // Bringing the selectors up to date must not look like a change made by the user.
        QSignalSpy changes(table.measure, SIGNAL(signalDataChanged()));
        table.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.widget.get()));
        QCOMPARE(changes.count(), 0);
        // Maps a column to its phase bit. The unbalance table has a single colour column and keeps
        // it under 8, not 1; the one-phase table uses 1. The button column has no bit and is left
        // out of the loop.
        const QList<int> bits = kind == QLatin1String("Asymmetry") ? QList<int>{8}
            : kind == QLatin1String("1Phase")                      ? QList<int>{1}
                                                                   : kPhaseBits;
        // The energy table's only row is the average, so its row 0 stands for 130 rather than 128.
        const QList<int> sources = kind == QLatin1String("Energy") ? QList<int>{130} : kSources;
        for (int column = 0; column < bits.size(); ++column) {
            for (int row = 0; row < sources.size(); ++row)
                QCOMPARE(table.grid->selector(row, column)->color(),
                         colorOf(*table.measure, bits.at(column), sources.at(row)));
        }
    }

    // In the English catalogue the row keys read as the capitalised row headers, the energy
    // table's single row in lower case.
    void rowHeadersReadAsWordsInEnglish_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        const QStringList four{"Min.", "Max.", "Avg.", "Instant."};
        for (const char* catalogue : {"Vantrel_en_GB", "Vantrel_en_US"}) {
            for (const char* kind : {"1Phase", "4Phase", "Neutral", "Asymmetry"})
                QTest::addRow("%s %s", catalogue, kind) << catalogue << kind << four;
            QTest::addRow("%s Energy", catalogue) << catalogue << "Energy" << QStringList{"avg."};
        }
    }
    void rowHeadersReadAsWordsInEnglish()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QTranslator translator;
        QVERIFY(translator.load(catalogue, QStringLiteral(":/translations/")));
        // Installed before the table is made, so that the headers are already built from the
        // catalogue.
        QCoreApplication::installTranslator(&translator);
        AnyTable table = makeTable(kind);
        const QStringList shown = headers(table.grid->table(), Qt::Vertical);
        // Taken out before the comparison, since a failing QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, rows);
    }

    // A selector's new colour lands in its own line style only, reported once.
    void selectorColourGoesIntoItsLineStyle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("phaseBit");
        QTest::addColumn<int>("source");
        // Row 2 is the average, 130, and column 1 the second phase, bit 2. The unbalance row below
        // differs: its column 0 belongs to bit 8.
        QTest::newRow("L2 average") << "4Phase" << 2 << 1 << 2 << 130;
        QTest::newRow("N instantaneous") << "Neutral" << 3 << 3 << 8 << 131;
        QTest::newRow("frequency minimum") << "1Phase" << 0 << 0 << 1 << 128;
        QTest::newRow("unbalance maximum") << "Asymmetry" << 1 << 0 << 8 << 129;
        QTest::newRow("energy total") << "Energy" << 0 << 3 << 8 << 130;
    }
    void selectorColourGoesIntoItsLineStyle()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, phaseBit);
        QFETCH(int, source);
        AnyTable table = makeTable(kind);
        fillDistinct(*table.measure);
        // A copy of the colour set, from which the fifteen untouched styles are checked at the
        // end.
        const Vtl15CpaPlotMeasure before(*table.measure);
        table.widget->show();
        QSignalSpy changes(table.measure, SIGNAL(signalDataChanged()));
        Vtl15CwgColorSelector* selector = table.grid->selector(row, column);
        const QColor chosen(200, 100, 50);
        // Setting the colour and emitting the signal together stand in for a user's choice. The
        // expected count of 1 covers both lines, so setting the colour must not cause a report of
        // its own.
        selector->setColor(chosen);
        emit selector->signalColorChanged(chosen);
        QCOMPARE(changes.count(), 1);
        for (int bit : kPhaseBits) {
            for (int code : kSources) {
                const QColor expected =
                    bit == phaseBit && code == source ? chosen : colorOf(before, bit, code);
                QCOMPARE(colorOf(*table.measure, bit, code), expected);
            }
        }
    }

    // The colour-change button applies the rule to all sixteen styles, also those the table
    // does not show, with the dialog's colour; a cancelled dialog changes nothing.
    void changeAllColoursRecoloursEveryConductor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        for (const char* kind : {"1Phase", "Asymmetry", "Energy", "Neutral"}) {
            QTest::addRow("%s, accepted", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, cancelled", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void changeAllColoursRecoloursEveryConductor()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        AnyTable table = makeTable(kind);
        fillDistinct(*table.measure);
        table.widget->show();
        // The colour the dialog has to open with: that of the top left selector.
        const QColor first = table.grid->selector(0, 0)->color();
        QMap<QPair<int, int>, QColor> before;
        for (int bit : kPhaseBits) {
            for (int code : kSources)
                before.insert(qMakePair(bit, code), colorOf(*table.measure, bit, code));
        }
        const QColor picked(0, 128, 255);
        QColor offered;
        // Must come before the click, which blocks until the dialog is answered.
        answerColourDialog(&offered, accepted, picked);
        QSignalSpy changes(table.measure, SIGNAL(signalDataChanged()));
        QTest::mouseClick(table.grid->changeAllButton(), Qt::LeftButton);
        QCOMPARE(offered, first);
        // Sixteen styles change, but they are reported together as one change.
        QCOMPARE(changes.count(), accepted ? 1 : 0);
        // The first phase takes the picked colour as it is, the others a lighter shade with a
        // factor of their own. The source plays no part, so the four styles of a phase end up
        // equal.
        const QMap<int, QColor> spread{{1, picked},
                                       {2, picked.lighter(Vtl15CpaPlotMeasure::kLighterL2)},
                                       {4, picked.lighter(Vtl15CpaPlotMeasure::kLighterL3)},
                                       {8, picked.lighter(Vtl15CpaPlotMeasure::kLighterN)}};
        for (int bit : kPhaseBits) {
            for (int code : kSources) {
                const QColor expected =
                    accepted ? spread.value(bit) : before.value(qMakePair(bit, code));
                QCOMPARE(colorOf(*table.measure, bit, code), expected);
            }
        }
        // The selectors show the colour set: the unbalance table's one column is N's.
        const int shownBit = kind == QLatin1String("Asymmetry") ? 8 : 1;
        // For the unbalance table this is the lighter shade of bit 8, not the picked colour
        // itself.
        QCOMPARE(table.grid->selector(0, 0)->color(), accepted ? spread.value(shownBit) : first);
    }
};

VTL_TEST_MAIN(TstAnalysisColorTables)
#include "tst_analysiscolortables.moc"
