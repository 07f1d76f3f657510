// ctest-labels: gui
#include "EditedConfigurationSource.h"
#include "Vtl15CdfTimeplot.h"
#include "Vtl15CdfWaveforms.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <memory>

using namespace Vtl15;

namespace {

// Gives the pages a live-mode working copy (or none), as the open configuration window does.
class LiveModeSource : public EditedConfigurationSource
{
public:
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    // The only one of the three sources that is filled; the pages under test have to manage with
    // null for the other two.
    Vtl15Cpl* editedLiveMode() override { return model; }

    // Not owned. Null stands for no working copy.
    Vtl15Cpl* model = nullptr;
};

// In table column order, so the index is both the column and the wire's voltage channel, and the
// current channel is 4 + index. L2 is at index 1: voltage on channel 1, current on channel 5.
const Wire kWires[] = {Wire_L1, Wire_L2, Wire_L3, Wire_N};

// Translates the texts of one context by a prefix.
class MarkingTranslator final : public QTranslator
{
public:
    explicit MarkingTranslator(const QByteArray& context)
        : m_context(context)
    {
    }
    // A null string means no translation, so Qt falls back to the source text. A text looked up in
    // another context therefore stays without the "T:" mark.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (m_context != context)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }

private:
    QByteArray m_context;
};

} // namespace

// The time-plot and waveforms option pages: each cell writes one field of its view's wire user
// settings in the working copy (colours at the wire's own channel, background and grid of L1),
// a refresh shows them, and without a working copy nothing is stored.
class TstVtl15CdfWireCurves : public QObject
{
    Q_OBJECT

    LiveModeSource m_source;
    Vtl15Cpl m_model;
    // Held through the common base class, so the same helpers and tests serve both pages.
    std::unique_ptr<Vtl15CdfWireCurves> m_page;

    // Chooses the view by the tag of the running data row, and any tag but "waveforms" means the
    // time plot. The tag in addPages() must therefore keep this spelling, and a test without data
    // rows has to go to m_model directly.
    Vtl15CplCurvesUser& user(Wire wire)
    {
        if (QTest::currentDataTag() == QByteArray("waveforms"))
            return m_model.waveforms().user(wire);
        return m_model.timePlot().user(wire);
    }
    // Null when the cell is empty or holds another type of widget. The colour rows are 0 voltage,
    // 1 current, 2 background and 3 grid.
    Vtl15CwgColorSelector* button(int row, int column)
    {
        return qobject_cast<Vtl15CwgColorSelector*>(m_page->colorTable()->cellWidget(row, column));
    }
    // Row 0 is the voltage and row 1 the current, the same numbers that isVisible() and
    // setVisible() take.
    Vtl15CwgBoolean* toggle(int row, int column)
    {
        return qobject_cast<Vtl15CwgBoolean*>(m_page->visibilityTable()->cellWidget(row, column));
    }
    // As the colour dialog does when the user picks another colour.
    void pick(int row, int column, const QColor& colour)
    {
        // The button has the new colour before the signal goes out, so a handler that reads the
        // button instead of the argument also gets the new one.
        button(row, column)->setColor(colour);
        emit button(row, column)->signalColorChanged(colour);
    }
    // Fetches the "page" column of the running test, so it can only be called from a test whose
    // data comes from addPages().
    void makePage()
    {
        QFETCH(QString, page);
        if (page == "waveforms")
            m_page.reset(new Vtl15CdfWaveforms);
        else
            m_page.reset(new Vtl15CdfTimeplot);
    }
    void addPages()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("waveforms") << "waveforms";
        QTest::newRow("time plot") << "timeplot";
    }

private slots:
    void init()
    {
        // The model is a member shared by all tests, so the settings left by the previous one are
        // overwritten with those of a fresh object.
        m_model.assignUserSettings(Vtl15Cpl());
        // Set again for each test because one of them sets it to null and could fail before
        // restoring it.
        m_source.model = &m_model;
        EditedConfigurationSource::setInstalled(&m_source);
    }
    void cleanup()
    {
        // The page is destroyed while its source is still installed.
        m_page.reset();
        EditedConfigurationSource::setInstalled(nullptr);
    }

    void formHasTheCellsOfEveryWire_data() { addPages(); }
    void formHasTheCellsOfEveryWire()
    {
        QFETCH(QString, page);
        makePage();
        const QString name = page == "waveforms" ? "Vtl15CdfWaveforms" : "Vtl15CdfTimeplot";
        QCOMPARE(m_page->objectName(), name);
        QCOMPARE(m_page->windowTitle(),
                 page == "waveforms" ? QString("Waveforms") : QString("Timeplot"));
        QTableWidget* colours = m_page->colorTable();
        QTableWidget* visibility = m_page->visibilityTable();
        QCOMPARE(colours->rowCount(), 4);
        QCOMPARE(visibility->rowCount(), 2);
        for (QTableWidget* table : {colours, visibility}) {
            QCOMPARE(table->columnCount(), 4);
            QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("N"));
            QCOMPARE(table->verticalHeaderItem(1)->text(), QString("Current"));
            QCOMPARE(table->columnWidth(2), 40);
            QCOMPARE(table->rowHeight(1), 30);
        }
        QCOMPARE(colours->verticalHeaderItem(3)->text(), QString("Grid"));
        // The background is one cell across all four wires, so only column 0 of that row is ever
        // looked up.
        QCOMPARE(colours->columnSpan(2, 0), 4);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 2; ++row) {
                // The helpers cast to the expected widget type, so these checks cover the type of
                // each cell as well as its presence.
                QVERIFY(button(row, column));
                QVERIFY(toggle(row, column));
            }
        }
        QVERIFY(button(2, 0) && button(3, 0));
    }

    // The twin pages translate every text in the context of their own class name.
    void textsAreTranslatedInTheClassContext_data() { addPages(); }
    void textsAreTranslatedInTheClassContext()
    {
        makePage();
        // The object name serves as the class name here, so the page must exist before the
        // translator can be made for it.
        MarkingTranslator translator(m_page->objectName().toLatin1());
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        // Delivered at once, without waiting for the event loop, so the page has set its texts
        // again before the translator is removed.
        QCoreApplication::sendEvent(m_page.get(), &change);
        QCoreApplication::removeTranslator(&translator);
        QStringList texts{m_page->windowTitle()};
        for (const QGroupBox* group : m_page->findChildren<QGroupBox*>())
            texts << group->title();
        for (const QTableWidget* table : {m_page->visibilityTable(), m_page->colorTable()}) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row)
                texts << table->verticalHeaderItem(row)->text();
        }
        // The loop below would also pass if some texts were missing from the list. These two show
        // that real texts of the page were collected.
        QVERIFY(texts.contains("T:Visibility"));
        QVERIFY(texts.contains("T:Grid"));
        for (const QString& text : texts)
            QVERIFY2(text.startsWith("T:"), qPrintable(text));
    }

    // Every shown value is the wire's own: voltage at channel c, current at channel 4 + c.
    void refreshShowsTheWorkingCopy_data() { addPages(); }
    void refreshShowsTheWorkingCopy()
    {
        makePage();
        for (int column = 0; column < 4; ++column) {
            // Red carries the column, and green and blue carry the row, so all eight cells differ.
            // The current of L3 is (2, 2, 2) on channel 6, and any swap of wires or channels gives
            // another colour.
            user(kWires[column]).setColor(QColor(column, 1, 1), column);
            user(kWires[column]).setColor(QColor(column, 2, 2), 4 + column);
        }
        // Hides the current of L3 alone, so the switch in row 1, column 2 is the only one expected
        // to be off.
        user(Wire_L3).setVisible(false, 1);
        user(Wire_L1).setBackground(QColor(9, 9, 9));
        user(Wire_L2).setGrid(QColor(7, 7, 7));
        m_page->refresh();
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(button(0, column)->color(), QColor(column, 1, 1));
            QCOMPARE(button(1, column)->color(), QColor(column, 2, 2));
            QCOMPARE(toggle(0, column)->isChecked(), true);
            QCOMPARE(toggle(1, column)->isChecked(), column != 2);
        }
        QCOMPARE(button(2, 0)->color(), QColor(9, 9, 9));
        // The grid shown is L1's; another wire's grid is not drawn.
        QCOMPARE(button(3, 0)->color(), Vtl15Cpl().timePlot().user(Wire_L1).grid());
        // Showing a value must not write it back: the flag is still the one set before the
        // refresh.
        QCOMPARE(user(Wire_L3).isVisible(1), false);
    }

    void cellsWriteTheirOwnField_data() { addPages(); }
    void cellsWriteTheirOwnField()
    {
        makePage();
        m_page->refresh();
        const Vtl15Cpl fresh;
        const QColor picked(11, 22, 33);
        // Row 1, column 1 is the current of L2, so channel 4 + 1 = 5. Row 0, column 3 is the
        // voltage of N, so channel 3.
        pick(1, 1, picked);
        pick(0, 3, picked);
        QCOMPARE(user(Wire_L2).color(5), picked);
        QCOMPARE(user(Wire_N).color(3), picked);
        // Of the 4 x 8 = 32 colours, the two just picked are skipped and the other 30 must still
        // be the defaults, which catches a write to a wrong wire or channel.
        for (Wire wire : kWires) {
            for (int channel = 0; channel < 8; ++channel) {
                if ((wire == Wire_L2 && channel == 5) || (wire == Wire_N && channel == 3))
                    continue;
                QCOMPARE(user(wire).color(channel), fresh.timePlot().user(wire).color(channel));
            }
        }
        // Background and grid have a single cell each, and its colour belongs to L1 alone; the
        // loop below checks that the other wires keep theirs.
        pick(2, 0, QColor(1, 2, 3));
        pick(3, 0, QColor(4, 5, 6));
        QCOMPARE(user(Wire_L1).background(), QColor(1, 2, 3));
        QCOMPARE(user(Wire_L1).grid(), QColor(4, 5, 6));
        for (Wire wire : {Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(user(wire).background(), fresh.timePlot().user(wire).background());
            QCOMPARE(user(wire).grid(), fresh.timePlot().user(wire).grid());
        }
        // Hides the voltage of L3. Its current and the voltage of L1 are the neighbours by row and
        // by column that a wrong index would hit.
        toggle(0, 2)->click();
        QVERIFY(!user(Wire_L3).isVisible(0));
        QVERIFY(user(Wire_L3).isVisible(1));
        QVERIFY(user(Wire_L1).isVisible(0));
        // Reads everything back from the working copy, so the cells must come out with the edited
        // values and not the defaults.
        m_page->refresh();
        QCOMPARE(button(1, 1)->color(), picked);
        QVERIFY(!toggle(0, 2)->isChecked());
    }

    // The twin pages edit different views of the same working copy.
    void pagesEditOnlyTheirView()
    {
        // Both pages are alive over one model here. The test has no data rows, so it does without
        // m_page and user() and reads each view by name.
        Vtl15CdfWaveforms waveforms;
        Vtl15CdfTimeplot timeplot;
        waveforms.refresh();
        timeplot.refresh();
        // Taken before the edit, so the time plot's colour is compared with its own earlier value.
        const QColor defaultColour = m_model.timePlot().user(Wire_L1).color(0);
        auto* first =
            qobject_cast<Vtl15CwgColorSelector*>(waveforms.colorTable()->cellWidget(0, 0));
        first->setColor(Qt::green);
        emit first->signalColorChanged(Qt::green);
        QCOMPARE(m_model.waveforms().user(Wire_L1).color(0), QColor(Qt::green));
        QCOMPARE(m_model.timePlot().user(Wire_L1).color(0), defaultColour);
        // The other direction: the colour was changed through the waveforms page, the visibility
        // is changed through the time plot.
        qobject_cast<Vtl15CwgBoolean*>(timeplot.visibilityTable()->cellWidget(1, 0))->click();
        QVERIFY(!m_model.timePlot().user(Wire_L1).isVisible(1));
        QVERIFY(m_model.waveforms().user(Wire_L1).isVisible(1));
    }

    void withoutAWorkingCopyNothingIsStored_data() { addPages(); }
    void withoutAWorkingCopyNothingIsStored()
    {
        makePage();
        // Taken away only after the page is built, as the handlers have to ask for the working
        // copy at the time of the edit.
        m_source.model = nullptr;
        pick(0, 0, QColor(1, 1, 1));
        toggle(1, 1)->click();
        m_page->refresh();
        // Without a working copy, refresh leaves the cell as it is, so the button keeps the picked
        // colour although the model never got it.
        QCOMPARE(button(0, 0)->color(), QColor(1, 1, 1));
        // Put back before the stray signals below, so that there is a model to write to and only
        // the unknown sender can be what prevents it.
        m_source.model = &m_model;
        const Vtl15Cpl fresh;
        QCOMPARE(user(Wire_L1).color(0), fresh.timePlot().user(Wire_L1).color(0));
        QVERIFY(user(Wire_L2).isVisible(1));
        // A signal from something that is no cell of the page stores nothing either.
        Vtl15CwgBoolean stray;
        m_page->slotVisibilityChanged(&stray);
        m_page->slotVisibilityChanged(nullptr);
        // A direct call, so there is no signal sender behind it.
        m_page->slotColorChanged();
        QVERIFY(user(Wire_L1).isVisible(0));
    }

    // The row labels take the width that the 40-pixel columns leave.
    void resizeWidensTheRowLabels_data() { addPages(); }
    void resizeWidensTheRowLabels()
    {
        makePage();
        QTableWidget* table = m_page->colorTable();
        m_page->resize(600, 400);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Layout and resize events arrive through the event loop, so the widths are polled. With a
        // table 564 pixels wide the labels would get 564 - 160 - 4 = 400.
        QTRY_COMPARE(table->verticalHeader()->width(), table->width() - 4 * 40 - 4);
        const int before = table->verticalHeader()->width();
        m_page->resize(900, 400);
        QTRY_COMPARE(table->verticalHeader()->width(), table->width() - 4 * 40 - 4);
        // The formula alone would also hold if the table had not grown; this shows that the labels
        // really took the extra width.
        QVERIFY(table->verticalHeader()->width() > before);
        QCOMPARE(table->columnWidth(0), 40);
    }
};

QTEST_MAIN(TstVtl15CdfWireCurves)
#include "tst_vtl15cdfwirecurves.moc"
