// ctest-labels: gui
// The recording periods of an opened recording: the form, one row per period, only this
// recording's rows, the header naming the recording's point whatever the page's source, and
// nothing written.
#include "FormPlaces.h"
#include "RegistrationTimeline.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

using namespace Vtl15;

namespace {

// Builds periods of one hour with an hour's gap between them, counted from zero in nanoseconds.
// periods(3) gives hours 0 to 1, 2 to 3 and 4 to 5, and periods(0) an empty list.
QList<RecordingPeriod> periods(int count)
{
    QList<RecordingPeriod> list;
    // The LL suffixes keep the product, 3.6 * 10^12, in 64 bits; it would overflow a 32-bit int.
    const qint64 hour = 3600LL * 1000000000LL;
    for (int i = 0; i < count; ++i)
        list << RecordingPeriod(i * 2 * hour, (i * 2 + 1) * hour);
    return list;
}

} // namespace

// Each slot builds its own page, so no rows carry over. The presenter in the last slot is the
// shared instance, and the point names set there outlive the slot.
class TstRegistrationTimeline : public QObject
{
    Q_OBJECT

private slots:
    // The form: the table by its object name with its settings, then the two spacers.
    void form()
    {
        Vtl::RegistrationTimeline page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl__RegistrationTimeline"));
        QCOMPARE(page.size(), QSize(557, 339));
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
        auto* layout = qobject_cast<QHBoxLayout*>(page.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(layout->sizeConstraint(), QLayout::SetNoConstraint);
        QCOMPARE(layout->count(), 3);
        QCOMPARE(FormPlaces::spacerPlaces(layout),
                 (QStringList{"horizontalLayout #1", "horizontalLayout #2"}));
        // The hints of the two spacers in layout order. The table takes index 0, so spacer i is
        // item i + 1.
        const QSize spacerSizes[] = {{0, 20}, {147, 20}};
        for (int i = 0; i < 2; ++i) {
            QLayoutItem* spacer = layout->itemAt(i + 1);
            QCOMPARE(spacer->sizeHint(), spacerSizes[i]);
            // expandingDirections() is a set of flags; the mask tests the horizontal one alone.
            QVERIFY(spacer->expandingDirections() & Qt::Horizontal);
        }

        auto* table = page.findChild<QTableWidget*>(QStringLiteral("registrationTable"));
        QVERIFY(table);
        // The table found by its object name and the one table() returns must be the same object,
        // since the other tests use only table().
        QCOMPARE(table, page.table());
        QCOMPARE(FormPlaces::widgetPlace(table), QStringLiteral("horizontalLayout #0"));
        QCOMPARE(table->columnCount(), 1);
        // Rows come from setPeriods() alone; a new page has the column but no row.
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->minimumHeight(), 320);
        QCOMPARE(table->minimumWidth(), 0);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->tabKeyNavigation());
        QVERIFY(!table->showDropIndicator());
        QVERIFY(!table->dragDropOverwriteMode());
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        QVERIFY(!table->showGrid());
        QVERIFY(table->wordWrap());
        QVERIFY(!table->isCornerButtonEnabled());
        QVERIFY(!table->horizontalHeader()->highlightSections());
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(!table->verticalHeader()->highlightSections());

        // The title is translated under the class's name, and the window's name for the page
        // stays.
        page.setObjectName(QStringLiteral("timeline"));
        const FormPlaces::ContextTranslator translator("Vtl::RegistrationTimeline");
        page.retranslate();
        // The brackets show that the title went through the translator installed for this context;
        // a lookup under another context would leave plain "Form".
        QCOMPARE(page.windowTitle(), QStringLiteral("[Form]"));
        QCOMPARE(page.objectName(), QStringLiteral("timeline"));
    }

    // Three lists go to the same page in turn, of 5, 3 and 0 periods, so each step also shows what
    // is left of the step before.
    void rowsFollowTheLatestList()
    {
        Vtl::RegistrationTimeline page;
        page.setPeriods(periods(5), 0);
        QCOMPARE(page.table()->rowCount(), 5);
        QWidget* fourth = page.table()->cellWidget(3, 0);
        // The cast gives null for any other widget class, so this checks the kind of row as well
        // as its presence.
        QVERIFY(qobject_cast<Vtl15CwgTimelineSelectorDate*>(fourth));
        QCOMPARE(fourth->minimumWidth(), Vtl::RegistrationTimeline::kRowMinimumWidth);

        // A shorter list of another recording: its rows only, each a new line.
        QWidget* first = page.table()->cellWidget(0, 0);
        // The old row's pointer is kept only to compare addresses. It must not be dereferenced
        // after this call, which replaces the row widgets.
        page.setPeriods(periods(3), 0);
        QCOMPARE(page.table()->rowCount(), 3);
        QVERIFY(page.table()->cellWidget(0, 0) != first);
        QVERIFY(page.table()->cellWidget(2, 0) != nullptr);

        // No periods: the table stays as it was (the window disables the page).
        page.setPeriods({}, 0);
        // The three rows are those of the previous call: an empty list does not mean "clear the
        // table".
        QCOMPARE(page.table()->rowCount(), 3);
    }

    // The two sources get different names, so the header's text tells which of them it was read
    // from.
    void headerNamesTheRecordingsPointAndNothingIsWritten()
    {
        Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
        presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
            .currentMeasurementPoint()
            .additional()
            .setPointName(QStringLiteral("Substation T2"));
        presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
            .currentMeasurementPoint()
            .additional()
            .setPointName(QStringLiteral("edited"));
        Vtl::RegistrationTimeline page;
        // The page is set to the local source, whose point is called "edited", and the header must
        // still show the recording's name.
        page.setEditable(Vtl15IwvSettings::SourceType_Local);
        // The spy is connected before refresh(), so the zero at the end covers both refresh() and
        // storeAndRefresh().
        QSignalSpy written(&page, &Vtl15IwvSettings::signalDataChanged);
        page.refresh();
        QCOMPARE(page.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Substation T2"));
        page.storeAndRefresh();
        // Had the page stored its header text, the local point would now be called "Substation
        // T2".
        QCOMPARE(presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                     .currentMeasurementPoint()
                     .additional()
                     .pointName(),
                 QStringLiteral("edited"));
        QCOMPARE(written.count(), 0);
    }
};

// The macro creates the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstRegistrationTimeline)
#include "tst_registrationtimeline.moc"
