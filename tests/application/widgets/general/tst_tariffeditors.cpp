// ctest-labels: gui
// ctest-variants: de_DE
// The rate rows and tariff editors of the tariff pages: prices trimmed to the validator's
// decimals and clamped by the rows, changes reported only when editing finishes, the editors'
// access by rate type, and the zone-count selector of the named editor.
#include "Vtl15CetfRateDataBase.h"
#include "Vtl15CetfTariffValueValidator.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgRateDataHorizontal.h"
#include "Vtl15CwgRateDataVertical.h"
#include "Vtl15CwgTariffEdit.h"
#include "Vtl15CwgTariffEditSingleRate.h"
#include "Vtl15CwgTariffEditWithName.h"
#include "VtlTest.h"

#include <QtGui/QDoubleValidator>
#include <QtTest/QtTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <memory>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

namespace {

// Types a price into a row's spin box and leaves the field as the user does.
void typePrice(QDoubleSpinBox* box, const QString& text)
{
    // The whole text is selected so that the typed price replaces the old one instead of being
    // inserted into it. Return then finishes the edit without moving the focus.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Tests the tariff widgets from the inside out: the shared validator, single rate rows, then whole
// editors that pass on the signals of their rows. Child widgets are found by object name, so
// renaming one in the widgets breaks these tests. Where key presses or focus matter, the editor is
// shown first and the test waits for its window. Values set by code and values typed by a user are
// kept apart, because only a finished user edit may raise signalChanged.
class TstTariffEditors : public QObject
{
    Q_OBJECT

private slots:
    void validatorHoldsTheTariffRange()
    {
        const Vtl15CetfTariffValueValidator* validator =
            Vtl15IagSingleton<Vtl15CetfTariffValueValidator>::instance();
        // The validator allows 8 decimals, while the spin boxes of the rows show 4, so a price can
        // be rounded twice on its way to the display.
        QCOMPARE(validator->decimals(), 8);
        QCOMPARE(validator->validator()->bottom(), 0.0);
        QCOMPARE(validator->validator()->top(), 100000000000.0);
        QCOMPARE(validator->validator()->notation(), QDoubleValidator::StandardNotation);
    }

    void pricesAreTrimmedAndClamped_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("shown");
        QTest::newRow("four decimals kept") << true << 0.4475 << 0.4475;
        // 0.123456789 becomes 0.12345679 with the 8 decimals of the validator and 0.1235 in the
        // spin box.
        QTest::newRow("rounded to four") << true << 0.123456789 << 0.1235;
        QTest::newRow("whole price") << false << 12.0 << 12.0;
        // The upper limit depends on the row class: 25000.5 ends at 10000 in a vertical row, and
        // 1500 ends at 999 in a horizontal one.
        QTest::newRow("vertical clamps at 10000") << true << 25000.5 << 10000.0;
        QTest::newRow("horizontal clamps at 999") << false << 1500.0 << 999.0;
        QTest::newRow("vertical at its maximum") << true << 10000.0 << 10000.0;
        QTest::newRow("horizontal at its maximum") << false << 999.0 << 999.0;
        QTest::newRow("negative clamps at 0") << false << -3.0 << 0.0;
    }
    void pricesAreTrimmedAndClamped()
    {
        QFETCH(bool, vertical);
        QFETCH(double, given);
        QFETCH(double, shown);
        // One object is reached through two base classes: the frame pointer owns it, and row only
        // gives access to the price methods and must not be deleted.
        std::unique_ptr<QFrame> frame;
        Vtl15CetfRateDataBase* row = nullptr;
        if (vertical) {
            auto* r = new Vtl15CwgRateDataVertical;
            row = r;
            frame.reset(r);
        } else {
            auto* r = new Vtl15CwgRateDataHorizontal;
            row = r;
            frame.reset(r);
        }
        row->setValue(given);
        QCOMPARE(row->value(), shown);
        QCOMPARE(frame->findChild<QDoubleSpinBox*>("value")->decimals(), 4);
    }

    void trimmingIsIndependentOfTheLocale()
    {
        // 8 decimals of 0.1 + 0.2 read back as text: the locale must not turn the text into 0.
        QCOMPARE(Vtl15CetfRateDataBase::trimmedValue(0.30000000000000004), 0.3);
        // 1234.5 is large enough for a thousands separator, which must not spoil the way back from
        // text either.
        QCOMPARE(Vtl15CetfRateDataBase::trimmedValue(1234.5), 1234.5);
    }

    void baseWithoutWidgetsAnswersNeutrally()
    {
        Vtl15CetfRateDataBase row;
        row.setValue(3.0);
        row.setName(QStringLiteral("x"));
        // Without widgets the value is -1, which a real row cannot return because it clamps
        // negative prices to 0.
        QCOMPARE(row.value(), -1.0);
        QVERIFY(row.name().isEmpty());
        QVERIFY(row.currency().isEmpty());
        // An incomplete set of widgets is not taken.
        QLabel name;
        // With two of the three pointers null, even the valid label is not used, so the name set
        // next must not appear in it.
        row.setWidgets(&name, nullptr, nullptr);
        row.setName(QStringLiteral("x"));
        QVERIFY(name.text().isEmpty());
    }

    void aRowReportsOnlyFinishedEdits()
    {
        Vtl15CwgTariffEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* row = editor.findChild<Vtl15CwgRateDataHorizontal*>("rateEvening");
        auto* box = row->findChild<QDoubleSpinBox*>("value");
        // Focus leaving the first row finishes its (empty) edit: that is before the spies.
        box->setFocus();
        QSignalSpy rowChanged(row, &Vtl15CwgRateDataHorizontal::signalChanged);
        QSignalSpy editorChanged(&editor, &Vtl15CwgTariffEdit::signalChanged);
        // Stepping with the arrow key changes the value but does not finish the edit, so nothing
        // may be reported yet.
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(rowChanged.count(), 0);
        // The price is typed in the format of the current locale, "0,5000" in German, because the
        // spin box reads its text by that locale.
        typePrice(box, QLocale().toString(0.5, 'f', 4));
        QCOMPARE(rowChanged.count(), 1);
        // The editor passes the row's signal on once, so one finished edit gives one signal at
        // each level.
        QCOMPARE(editorChanged.count(), 1);
        QCOMPARE(editor.rateValue(Settings::TariffRateType_Evening), 0.5);
    }

    // Closing an editor while a price is being edited takes the focus from the price, which
    // finishes the edit: the editor, already being taken apart, must not announce it.
    void anEditorClosedDuringAnEditTellsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("zones") << 0;
        QTest::newRow("single rate") << 1;
        QTest::newRow("named") << 2;
    }

    void anEditorClosedDuringAnEditTellsNothing()
    {
        QFETCH(int, kind);
        std::unique_ptr<QWidget> editor;
        if (kind == 0)
            editor = std::make_unique<Vtl15CwgTariffEdit>();
        else if (kind == 1)
            editor = std::make_unique<Vtl15CwgTariffEditSingleRate>();
        else
            editor = std::make_unique<Vtl15CwgTariffEditWithName>();
        editor->show();
        // Being exposed is not enough here: a widget has the keyboard focus only while its window
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        const QList<QDoubleSpinBox*> boxes = editor->findChildren<QDoubleSpinBox*>("value");
        QVERIFY(!boxes.isEmpty());
        QDoubleSpinBox* box = boxes.last();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // This leaves an edit open with the focus still in the box, the state in which the editor
        // is destroyed below.
        QTest::keyClick(box, Qt::Key_Up);
        // The editor is held as a QWidget, which has no such signal, so the signal is looked up by
        // name at run time. A misspelt name would give a count of 0 as well, hence the isValid()
        // check.
        QSignalSpy changed(editor.get(), SIGNAL(signalChanged()));
        QVERIFY(changed.isValid());
        // The spy is a separate object and keeps its count after the editor is gone.
        editor.reset();
        QCOMPARE(changed.count(), 0);
    }

    void editorsRegisterTheirRateTypes()
    {
        Vtl15CwgTariffEdit zones;
        Vtl15CwgTariffEditSingleRate single;
        Vtl15CwgTariffEditWithName named;
        // Lists are compared with their order, so the editors must register morning, evening and
        // off-peak in this sequence.
        const QList<Settings::TariffRateType> zoneTypes{Settings::TariffRateType_Morning,
                                                        Settings::TariffRateType_Evening,
                                                        Settings::TariffRateType_OffPeak};
        QCOMPARE(zones.rateTypes(), zoneTypes);
        QCOMPARE(named.rateTypes(), zoneTypes);
        QCOMPARE(single.rateTypes(),
                 QList<Settings::TariffRateType>{Settings::TariffRateType_AllDay});

        zones.setCurrency(QStringLiteral("EUR"));
        // A currency of one rate overrides that of the editor for its own row only: the row shows
        // PLN while currency() still answers EUR.
        zones.setRateCurrency(Settings::TariffRateType_OffPeak, QStringLiteral("PLN"));
        zones.setRateName(Settings::TariffRateType_Morning, QStringLiteral("Morning"));
        zones.setRateValue(Settings::TariffRateType_OffPeak, 0.3189);
        zones.setTitle(QStringLiteral("C12a"));
        QCOMPARE(zones.currency(), QStringLiteral("EUR"));
        // The search goes through the row first, because the object names inside the rows repeat
        // from row to row.
        QCOMPARE(zones.findChild<QWidget*>("rateOffPeak")->findChild<QLabel*>("currency")->text(),
                 QStringLiteral("PLN"));
        QCOMPARE(zones.findChild<QWidget*>("rateMorning")->findChild<QLabel*>("name")->text(),
                 QStringLiteral("Morning"));
        QCOMPARE(zones.rateValue(Settings::TariffRateType_OffPeak), 0.3189);
        QCOMPARE(zones.findChild<QGroupBox*>("groupBox")->title(), QStringLiteral("C12a"));

        // A type the editor has not: nothing changes, neutral answers.
        single.setRateValue(Settings::TariffRateType_Morning, 5.0);
        single.setRateName(Settings::TariffRateType_Morning, QStringLiteral("x"));
        // An editor answers 0.0 for a rate type it does not have, unlike the -1.0 of a row without
        // widgets.
        QCOMPARE(single.rateValue(Settings::TariffRateType_Morning), 0.0);
        QVERIFY(single.rateName(Settings::TariffRateType_Morning).isEmpty());
        QVERIFY(!single.rateData(Settings::TariffRateType_Morning));
        QCOMPARE(single.rateValue(Settings::TariffRateType_AllDay), 0.0);
    }

    void zoneCountSelector()
    {
        Vtl15CwgTariffEditWithName editor;
        auto* combo = editor.findChild<Vtl15CwgComboBox*>("tariffCountValue");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("1 billing zone"));
        QCOMPARE(combo->itemText(2), QStringLiteral("3 billing zones"));
        QCOMPARE(editor.zoneCount(), 1);

        QSignalSpy countChanged(&editor, &Vtl15CwgTariffEditWithName::signalZoneCountChanged);
        QSignalSpy changed(&editor, &Vtl15CwgTariffEditWithName::signalChanged);
        // Counts outside 1 to 3 are ignored rather than clamped: 5 does not become 3, and no
        // signal is sent.
        editor.setZoneCount(5);
        editor.setZoneCount(0);
        QCOMPARE(editor.zoneCount(), 1);
        QCOMPARE(countChanged.count(), 0);
        editor.setZoneCount(2);
        QCOMPARE(editor.zoneCount(), 2);
        QCOMPARE(countChanged.count(), 1);
        // Changing the zone count has its own signal and does not count as a change of the tariff
        // data.
        QCOMPARE(changed.count(), 0);
        editor.setZoneCount(3);
        QCOMPARE(editor.zoneCount(), 3);
        editor.setZoneCount(2);

        // Retranslation rewrites the entries and keeps the choice.
        combo->setItemText(1, QStringLiteral("stale"));
        editor.setTariffNameCaption(QStringLiteral("stale"));
        editor.retranslateUi();
        QCOMPARE(combo->itemText(1), QStringLiteral("2 billing zones"));
        QCOMPARE(editor.tariffNameCaption(), QStringLiteral("Tariff name"));
        QCOMPARE(editor.zoneCount(), 2);
    }

    void zoneCountCanBeHidden()
    {
        Vtl15CwgTariffEditWithName editor;
        editor.show();
        editor.setZoneCountVisible(false);
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents. The name is passed as the message, so a failure tells which widget it was.
        for (const char* name : {"tariffCountValue", "line_1", "tariffCountName"})
            QVERIFY2(editor.findChild<QWidget*>(name)->isHidden(), name);
        // Only the selector and its own separator disappear. The second line and all three rate
        // rows must stay.
        for (const char* name : {"line_2", "rateMorning", "rateEvening", "rateOffPeak"})
            QVERIFY2(!editor.findChild<QWidget*>(name)->isHidden(), name);
    }

    void tariffNameIsLimitedAndReportedWhenFinished()
    {
        Vtl15CwgTariffEditWithName editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* name = editor.findChild<QLineEdit*>("tariffSymbol");
        QSignalSpy changed(&editor, &Vtl15CwgTariffEditWithName::signalChanged);
        // Setting the symbol by code is not a user edit and must stay silent.
        editor.setTariffSymbol(QStringLiteral("C12a"));
        QCOMPARE(changed.count(), 0);
        name->setFocus();
        // Without the selection the typed letters would join the "C12a" already there and share
        // its length limit.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        // 16 letters are typed and the first 12, A to L, are kept. The rest is dropped while
        // typing, and the edit is still reported once.
        QCOMPARE(editor.tariffSymbol(), QStringLiteral("ABCDEFGHIJKL"));
    }
};

VTL_TEST_MAIN(TstTariffEditors)
#include "tst_tariffeditors.moc"
