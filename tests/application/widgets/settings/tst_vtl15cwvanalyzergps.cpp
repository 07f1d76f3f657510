// ctest-labels: gui
// The GPS page over the presenter's documents: ranges come from the section, an edit is clamped
// by the spin box before it is stored, the reload stores nothing again, unchanged values do not
// signal the section, and only the local document is editable.
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvAnalyzerGps.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

using namespace Vtl15;

// Each test seeds the presenter's documents through gps(), builds a page on its stack, and reads
// the two spin boxes, which it finds by object name. The documents belong to a process-wide
// presenter and outlive the page, so a value set before refresh() is what the page loads, and a
// value left behind would reach the next test.
class TstVtl15CwvAnalyzerGps : public QObject
{
    Q_OBJECT

    static Vtl15CpsGps& gps(int source)
    {
        // Returns a reference into the presenter's own document, so a setter called here changes
        // what the page loads. The data rows below use 0 for the local document, 1 for the
        // analyzer and 2 for the recording.
        return Vtl15CagPresenterSettings::instance()->settings(source).gps();
    }
    static Vtl15CwgDoubleSpinBox* threshold(QWidget& page)
    {
        return page.findChild<Vtl15CwgDoubleSpinBox*>(QStringLiteral("TimeSplitThresholdSpinBox"));
    }
    static Vtl15CwgDoubleSpinBox* factor(QWidget& page)
    {
        return page.findChild<Vtl15CwgDoubleSpinBox*>(QStringLiteral("SynchroCoefSpinBox"));
    }
    // The user's finished edit.
    static void edit(Vtl15CwgDoubleSpinBox* box, double value)
    {
        // setValue() already limits the number to the box's range, so slotFinish() ends the edit
        // with the clamped value. The order matters: finishing first would end the edit with the
        // old value.
        box->setValue(value);
        box->slotFinish();
    }

private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row. Zeroing the three
        // documents removes earlier values, and readOnlySourceDoesNotReachLocalDocument relies on
        // the local threshold being 0.
        for (int source = 0; source < 3; ++source) {
            gps(source).setResynchronisationThreshold(0);
            gps(source).setResynchronisationFactor(0.0);
        }
    }

    void formAndRanges()
    {
        Vtl15CwvAnalyzerGps page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvAnalyzerGps"));
        page.refresh();
        QVERIFY(threshold(page) && factor(page));
        // QDoubleSpinBox starts with two decimals and a maximum of 99.99, so the whole-number
        // display and the upper limits of 3600 and 100 have to be set explicitly.
        QCOMPARE(threshold(page)->decimals(), 0);
        QCOMPARE(factor(page)->decimals(), 0);
        QCOMPARE(threshold(page)->minimum(), 0.0);
        QCOMPARE(threshold(page)->maximum(), 3600.0);
        QCOMPARE(threshold(page)->singleStep(), 1.0);
        QCOMPARE(factor(page)->minimum(), 0.0);
        QCOMPARE(factor(page)->maximum(), 100.0);
        QCOMPARE(factor(page)->singleStep(), 1.0);

        const QPair<const char*, const char*> texts[] = {
            {"label_1_1", "Time resynchronisation threshold"},
            {"label_1_3", "s"},
            {"label_1_2", "Resynchronisation factor"},
            {"label_1_4", "%"},
        };
        for (const auto& text : texts)
            QCOMPARE(page.findChild<QLabel*>(QLatin1String(text.first))->text(),
                     QLatin1String(text.second));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(),
                 QStringLiteral("Time resynchronisation threshold"));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->title(),
                 QStringLiteral("Resynchronisation factor"));
    }

    void loadShowsSectionOfSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void loadShowsSectionOfSource()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        // Adding the source number gives each document its own values: the analyzer row stores 121
        // and 41, the recording row 122 and 42. A page that loaded another document would show
        // different numbers.
        gps(source).setResynchronisationThreshold(quint16(120 + source));
        gps(source).setResynchronisationFactor(40.0 + source);
        Vtl15CwvAnalyzerGps page;
        // The argument is a source type, not a flag. It selects the document that the following
        // refresh() shows as well as whether the boxes accept input, so it has to come first.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();
        QCOMPARE(threshold(page)->value(), 120.0 + source);
        QCOMPARE(factor(page)->value(), 40.0 + source);
        for (Vtl15CwgDoubleSpinBox* box : {threshold(page), factor(page)}) {
            QCOMPARE(box->isReadOnly(), !editable);
            QCOMPARE(box->buttonSymbols() == QAbstractSpinBox::NoButtons, !editable);
        }
    }

    void editStoresClampedValues_data()
    {
        QTest::addColumn<double>("typedThreshold");
        QTest::addColumn<double>("typedFactor");
        QTest::addColumn<int>("storedThreshold");
        QTest::addColumn<double>("storedFactor");
        // Both typed values exceed their range: 4000 is cut to 3600 and 150 to 100. The next row
        // uses values exactly on a limit, which must pass unchanged.
        QTest::newRow("above range") << 4000.0 << 150.0 << 3600 << 100.0;
        QTest::newRow("bounds") << 0.0 << 100.0 << 0 << 100.0;
        QTest::newRow("inside") << 1800.0 << 25.0 << 1800 << 25.0;
    }

    void editStoresClampedValues()
    {
        QFETCH(double, typedThreshold);
        QFETCH(double, typedFactor);
        QFETCH(int, storedThreshold);
        QFETCH(double, storedFactor);
        // The starting value 5 differs from each expected result. Without it, the "bounds" row
        // would find the threshold at 0 from init() and pass even if nothing had been stored.
        gps(0).setResynchronisationThreshold(5);
        gps(0).setResynchronisationFactor(5.0);
        Vtl15CwvAnalyzerGps page;
        page.refresh();
        edit(threshold(page), typedThreshold);
        edit(factor(page), typedFactor);
        // The section holds the threshold as a quint16 while the data column is an int, and
        // QCOMPARE needs both sides to have the same type.
        QCOMPARE(int(gps(0).resynchronisationThreshold()), storedThreshold);
        QCOMPARE(gps(0).resynchronisationFactor(), storedFactor);
        QCOMPARE(threshold(page)->value(), double(storedThreshold));
        QCOMPARE(factor(page)->value(), storedFactor);
        // Signals left blocked after a store would silence the page for its later edits.
        QVERIFY(!page.signalsBlocked());
    }

    void refreshStoresNothingAndUnchangedStoreIsSilent()
    {
        gps(0).setResynchronisationThreshold(60);
        gps(0).setResynchronisationFactor(10.0);
        Vtl15CwvAnalyzerGps page;
        page.refresh();
        // The spy starts after the first refresh, so it counts only what happens from here on. The
        // change from 60 to 90 below accounts for the single signal expected up to the end.
        QSignalSpy changes(&gps(0), &Vtl15CpsGps::signalDataChanged);

        // The document changes behind the page: the reload shows it and writes nothing back.
        gps(0).setResynchronisationThreshold(90);
        QCOMPARE(changes.count(), 1);
        page.refresh();
        QCOMPARE(threshold(page)->value(), 90.0);
        QCOMPARE(changes.count(), 1);

        // A store of the shown values changes nothing in the section.
        page.storeAndRefresh();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(gps(0).resynchronisationThreshold(), quint16(90));
        QCOMPARE(gps(0).resynchronisationFactor(), 10.0);
    }

    void readOnlySourceDoesNotReachLocalDocument()
    {
        // Only the analyzer's document receives 300. The local one must still hold the 0 from
        // init() after the page has loaded and shown the other document.
        gps(1).setResynchronisationThreshold(300);
        Vtl15CwvAnalyzerGps page;
        page.setEditable(Vtl15IwvSettings::SourceType_Analyzer);
        page.refresh();
        QCOMPARE(threshold(page)->value(), 300.0);
        QCOMPARE(gps(0).resynchronisationThreshold(), quint16(0));
    }
};

VTL_TEST_MAIN(TstVtl15CwvAnalyzerGps)
#include "tst_vtl15cwvanalyzergps.moc"
