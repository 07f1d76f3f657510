// ctest-labels: gui
// The interharmonics norm page over the built-in norms: its form, every limit of a GOST norm in
// the table and the graph, nothing shown or stored for other norms, edits from the table and the
// graph stored at once into the tracker's current norm, table and graph selection kept in step,
// and the read-only page of the preview. Also the limit editor's table helpers.
#include "FormPlaces.h"
#include "Norm.h"
#include "NormTracker.h"
#include "Vtl15CwdSpinBoxDelegate.h"
#include "Vtl15CwgCanvas.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include <cmath>

using namespace Vtl15;
using namespace FormPlaces;

namespace {

const QString kGost = QStringLiteral("gost32144_lv_ru.xml");
const QString kGostMv = QStringLiteral("gost32144_mv_md.xml");
const QString kEn50160 = QStringLiteral("en50160_lv_default.xml");
constexpr int kColumns = 39;

class Page final : public Vtl15CwvStandardInterharmonics
{
public:
    using Vtl15CwvStandardInterharmonics::Vtl15CwvStandardInterharmonics;
    using Vtl15Iwv50160HarmonicsInterharmonics::initSingleRowTable;
    using Vtl15Iwv50160HarmonicsInterharmonics::initTable;
    using Vtl15Iwv50160HarmonicsInterharmonics::selectColumn;

    QTableWidget* table() const { return form().table; }
    QString cell(int column) const
    {
        const QTableWidgetItem* item = table()->item(0, column);
        return item != nullptr ? item->text() : QStringLiteral("<none>");
    }
    // The user's drag of a bar, as the graph reports it.
    void drag(int column, float value) { emit graph()->signalGraphChanged(column, value); }
    // The user's edit of a cell, as the delegate writes it.
    void edit(int column, const QString& text) { table()->item(0, column)->setText(text); }
};

NormTracker* tracker()
{
    return NormTracker::instance();
}

Norm& selectNorm(const QString& file)
{
    tracker()->setCurrentItem(&tracker()->itemDefinitionForFile(file));
    return tracker()->currentNormProperties();
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

class TstVtl15CwvStandardInterharmonics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        tracker()->initialise(m_folder.path());
    }

    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("bold");
        QTest::newRow("group") << "groupHarmonics"
                               << "QGroupBox"
                               << "Voltage interharmonics amplitudes"
                               << "verticalLayout #0" << true;
        QTest::newRow("interval") << "label_30"
                                  << "QLabel"
                                  << "Time interval"
                                  << "horizontalLayout #0" << true;
        QTest::newRow("share") << "label_2"
                               << "QLabel"
                               << "100% of measurements"
                               << "horizontalLayout #1" << false;
        QTest::newRow("t2") << "label_T2_1"
                            << "QLabel"
                            << "(T2)"
                            << "horizontalLayout #2" << false;
        QTest::newRow("limits") << "label_6"
                                << "QLabel"
                                << "Interharmonics amplitudes limits"
                                << "verticalLayout_2 #1" << true;
        QTest::newRow("canvas") << "canvas"
                                << "Vtl15CwgCanvas"
                                << ""
                                << "verticalLayout_2 #2" << true;
        QTest::newRow("table") << "table"
                               << "QTableWidget"
                               << ""
                               << "verticalLayout_2 #3" << false;
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, place);
        QFETCH(bool, bold);
        Page page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvStandardInterharmonics"));
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widgetClass(widget), kind);
        QCOMPARE(widgetText(widget), text);
        QCOMPARE(widgetPlace(widget), place);
        QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(spacerPlaces(page.findChild<QGroupBox*>("groupHarmonics")->layout()),
                 QStringList({"horizontalLayout #3", "verticalLayout_2 #4"}));
    }

    // The bare form: headers "2" to "40", one row without cells, a named host keeps its name,
    // and a language change touches the captions only.
    void formOnItsOwn()
    {
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        Ui_Vtl15CwvStandardInterharmonics ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("host"));
        QCOMPARE(host.size(), QSize(1140, 644));
        QCOMPARE(ui.table->columnCount(), kColumns);
        QCOMPARE(ui.table->rowCount(), 1);
        for (int column = 0; column < kColumns; ++column) {
            QCOMPARE(ui.table->horizontalHeaderItem(column)->text(), QString::number(column + 2));
            QVERIFY(ui.table->item(0, column) == nullptr);
        }
        QCOMPARE(ui.table->horizontalHeader()->defaultSectionSize(), 40);
        QCOMPARE(ui.table->verticalHeader()->minimumSectionSize(), 40);
        QCOMPARE(ui.canvas->focusPolicy(), Qt::StrongFocus);

        const ContextTranslator translator("Vtl15CwvStandardInterharmonics");
        ui.retranslateUi(&host);
        QCOMPARE(ui.groupHarmonics->title(), QStringLiteral("[Voltage interharmonics amplitudes]"));
        QCOMPARE(ui.label_6->text(), QStringLiteral("[Interharmonics amplitudes limits]"));
        QCOMPARE(ui.label_T2_1->text(), QStringLiteral("[(T2)]"));
        QCOMPARE(ui.table->horizontalHeaderItem(38)->text(), QStringLiteral("40"));
    }

    // The page's table and graph as built: 39 centred cells 45 pixels wide, bars "2" to "40"
    // over 0 ... 20, editable, and the help page.
    void pageBuildsTableAndGraph()
    {
        Page page;
        QCOMPARE(page.table()->columnCount(), kColumns);
        for (int column = 0; column < kColumns; ++column) {
            QVERIFY(page.table()->item(0, column) != nullptr);
            QCOMPARE(page.table()->item(0, column)->textAlignment(),
                     int(Qt::AlignHCenter | Qt::AlignVCenter));
            QCOMPARE(page.table()->columnWidth(column), 45);
        }
        QCOMPARE(page.table()->itemDelegateForRow(0), page.delegate());
        QStringList orders;
        for (int order = 2; order <= 40; ++order)
            orders.append(QString::number(order));
        QCOMPARE(page.graph()->scaleRecord(0).labels, orders);
        QCOMPARE(page.graph()->scaleRecord(1).labels, QStringList({"0", "5", "10", "15", "20"}));
        QCOMPARE(page.graph()->seriesRecord(0).maximum, 20.0f);
        // Bars and limit are drawn at all, readable over the chart's ground.
        QVERIFY(page.graph()->seriesRecord(0).visible);
        QVERIFY(page.graph()->seriesRecord(1).visible);
        QVERIFY(page.graph()->leftMargin() > 0 && page.graph()->bottomMargin() > 0);
        QCOMPARE(page.graph()->backgroundColor(), QColor(Qt::white));
        QVERIFY(page.graph()->isEditable());
        QCOMPARE(page.helpPage(),
                 QStringLiteral("qthelp://oqt/doc/html/"
                                "analyzer_configuration_Chapter2.2.html#50160_interharmonics"));
    }

    // Every built-in norm: a GOST norm shows each of its limits in its column and bar; any other
    // norm leaves the page as it was. Loading never emits and never writes the norm.
    void loadsEveryBuiltInNorm()
    {
        const QStringList files = NormTracker::normFiles(NormTracker::defaultNormFamilies());
        QVERIFY(files.contains(kGost));
        QVERIFY(files.contains(kEn50160));
        for (const QString& file : files) {
            Page page;
            QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);
            Norm& norm = selectNorm(file);
            const Norms::NormData before = norm.data();
            QCOMPARE(norm.isGost(), file.startsWith(QLatin1String("gost")));
            page.reload(norm);
            QCOMPARE(page.delegate()->range().maximum(),
                     norm.tolerances().interharmonicRange().maximum());
            QCOMPARE(page.graph()->scaleRecord(1).title, QStringLiteral("U[%]"));
            for (int column = 0; column < kColumns; ++column) {
                if (norm.isGost()) {
                    const double limit = norm.tolerances().interharmonicTolerance(column + 2);
                    QVERIFY2(std::isfinite(limit), qPrintable(file));
                    QCOMPARE(page.cell(column), twoDecimals(limit));
                    QCOMPARE(page.graph()->value(0, column), float(limit));
                } else {
                    QCOMPARE(page.cell(column), QString());
                }
            }
            if (!norm.isGost())
                QCOMPARE(page.graph()->valueCount(0), 0);
            // Loading the same values again changes nothing.
            page.reload(norm);
            QCOMPARE(changes.count(), 0);
            QVERIFY(norm.data() == before);
        }
    }

    // A dragged bar and an edited cell both reach the tracker's current norm at once.
    void editsStoreIntoTheCurrentNorm()
    {
        Page page;
        Norm& norm = selectNorm(kGost);
        const Norms::NormData original = norm.data();
        page.reload(norm);
        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);

        page.drag(0, 3.5f);
        QCOMPARE(page.cell(0), QStringLiteral("3.50"));
        QCOMPARE(norm.tolerances().interharmonicTolerance(2), 3.5);
        // The text change and the page's own emission.
        QCOMPARE(changes.count(), 2);

        page.edit(38, QStringLiteral("1.25"));
        QCOMPARE(norm.tolerances().interharmonicTolerance(40), 1.25);
        // An unreadable cell keeps the stored limit.
        page.edit(5, QStringLiteral("x"));
        QCOMPARE(norm.tolerances().interharmonicTolerance(7),
                 Norm(original).tolerances().interharmonicTolerance(7));
        // The other orders are as the file has them.
        for (int order = 3; order < 40; ++order) {
            if (order != 7)
                QCOMPARE(norm.tolerances().interharmonicTolerance(order),
                         Norm(original).tolerances().interharmonicTolerance(order));
        }
        norm.setData(original);
    }

    // A non-GOST current norm is never written, whatever the table holds.
    void otherNormsAreNeverWritten()
    {
        Page page;
        page.reload(selectNorm(kGost));
        Norm& norm = selectNorm(kEn50160);
        const Norms::NormData before = norm.data();
        page.drag(3, 7.0f);
        page.edit(4, QStringLiteral("2.00"));
        QCOMPARE(page.cell(3), QStringLiteral("7.00"));
        QVERIFY(norm.data() == before);
    }

    // Table and graph selections follow each other; -1 clears the table only.
    void selectionKeepsTableAndGraphInStep()
    {
        Page page;
        page.reload(selectNorm(kGost));
        QSignalSpy changes(&page, &Vtl15Iwv50160::signalDataChanged);

        emit page.graph()->signalBarSelected(4);
        QCOMPARE(page.graph()->selectedColumn(), 4);
        QVERIFY(page.table()->item(0, 4)->isSelected());

        page.table()->setCurrentCell(0, 9);
        QCOMPARE(page.graph()->selectedColumn(), 9);
        QVERIFY(page.table()->item(0, 9)->isSelected());
        QVERIFY(!page.table()->item(0, 4)->isSelected());

        page.selectColumn(page.table(), page.graph(), page.form().canvas, -1);
        QCOMPARE(page.table()->selectedItems().size(), 0);
        QCOMPARE(page.graph()->selectedColumn(), 9);
        QCOMPARE(changes.count(), 0);
    }

    // The preview's page: no editing, and showing another norm never touches the current one.
    void readOnlyPageWritesNothing()
    {
        Page page;
        page.setEditable(false);
        QVERIFY(!page.graph()->isEditable());
        QCOMPARE(page.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        Norm& current = selectNorm(kGost);
        const Norms::NormData before = current.data();
        const Norm recording(tracker()->normProperties(kGostMv));
        page.reload(recording);
        page.reload(current);
        page.reload(recording);
        QVERIFY(current.data() == before);
        page.setEditable(true);
        QVERIFY(page.graph()->isEditable());
        QCOMPARE(page.table()->editTriggers(), QAbstractItemView::DoubleClicked);
    }

    // The table helpers leave a table alone without a delegate and lay rows and columns out.
    void tableHelpers()
    {
        Page page;
        QTableWidget table(2, 3);
        page.initSingleRowTable(&table, nullptr, 3);
        page.initTable(&table, nullptr, 3, 2);
        QVERIFY(table.item(0, 0) == nullptr);
        QVERIFY(table.showGrid());

        Vtl15CwdSpinBoxDelegate delegate;
        delegate.setDecimals(4);
        page.initTable(&table, &delegate, 3, 2);
        QVERIFY(!table.showGrid());
        QCOMPARE(delegate.decimals(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(table.itemDelegateForRow(row), &delegate);
            for (int column = 0; column < 3; ++column)
                QVERIFY(table.item(row, column) != nullptr);
        }
        QVERIFY(table.horizontalHeader()->styleSheet().contains(
            QLatin1String("QHeaderView::section:horizontal:first")));
        // Without a graph or canvas selection does nothing.
        page.selectColumn(&table, nullptr, nullptr, 1);
        QVERIFY(table.selectedItems().isEmpty());
    }

    void showingThePageTakesTheFocus()
    {
        QWidget window;
        auto* other = new QLabel(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* page = new Page(&window);
        page->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        page->show();
        QTRY_VERIFY(page->hasFocus());
    }
};

QTEST_MAIN(TstVtl15CwvStandardInterharmonics)
#include "tst_vtl15cwvstandardinterharmonics.moc"
