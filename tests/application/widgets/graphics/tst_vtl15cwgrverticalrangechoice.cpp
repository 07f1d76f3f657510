// ctest-labels: gui
// The vertical range choice: the order of its entries (ranges with a waveform, then a separator
// and the common ranges), the bank of each choice and the "Set scale" button.
#include "FakeWaveform.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

Q_DECLARE_METATYPE(Vtl15::Bank)
Q_DECLARE_METATYPE(Vtl15::Vtl15CmgrVerticalRange*)

using namespace Vtl15;
using VtlTest::FakeWaveform;

class TstVtl15CwgrVerticalRangeChoice : public QObject
{
    Q_OBJECT

    // A (with waveform), B (common, no waveform), C (with waveform).
    struct Fixture
    {
        Fixture()
            : a(&waveformA)
            , b(MeasureUnitKey::volt())
            , c(&waveformC)
        {
            waveformA.withInfo(0, QStringLiteral("U L1"));
            waveformC.withInfo(1, QStringLiteral("I L1"));
            choice.setRanges({&a, &b, &c});
        }
        FakeWaveform waveformA;
        FakeWaveform waveformC;
        Vtl15CmgrVerticalRange a;
        Vtl15CmgrVerticalCommonRange b;
        Vtl15CmgrVerticalRange c;
        Vtl15CwgrVerticalRangeChoice choice;
    };

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Vtl15::Bank>("Vtl15::Bank");
        qRegisterMetaType<Vtl15::Vtl15CmgrVerticalRange*>("Vtl15::Vtl15CmgrVerticalRange*");
    }

    void commonRangesFollowASeparator()
    {
        Fixture f;
        for (Bank bank : {Bank_Left, Bank_Right}) {
            QComboBox* box = f.choice.comboBox(bank);
            QCOMPARE(box->count(), 4);
            QCOMPARE(box->itemText(0), QStringLiteral("U L1"));
            QCOMPARE(box->itemText(1), QStringLiteral("I L1"));
            QCOMPARE(box->itemText(3), f.b.name());
        }
        QVERIFY(!f.choice.comboBox(Bank(2)));

        // Without a common range there is no separator.
        f.choice.removeRange(&f.b);
        QCOMPARE(f.choice.comboBox(Bank_Left)->count(), 2);
        f.choice.addRange(nullptr);
        QCOMPARE(f.choice.ranges().size(), 2);
    }

    void choicesNameTheirBankAndRange_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("range");
        QTest::newRow("left first") << 0 << 1 << 2;
        QTest::newRow("right common") << 1 << 3 << 1;
        QTest::newRow("separator gives none") << 0 << 2 << -1;
    }
    void choicesNameTheirBankAndRange()
    {
        QFETCH(int, bank);
        QFETCH(int, index);
        QFETCH(int, range);
        Fixture f;
        const QList<Vtl15CmgrVerticalRange*> ranges{&f.a, &f.b, &f.c};
        QSignalSpy selected(&f.choice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected);
        f.choice.comboBox(Bank(bank))->setCurrentIndex(index);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).value<Vtl15::Bank>(), Bank(bank));
        QCOMPARE(selected.first().at(1).value<Vtl15CmgrVerticalRange*>(),
                 range < 0 ? nullptr : ranges.at(range));
    }

    void aRangeNotOfferedSelectsNothing()
    {
        Fixture f;
        f.choice.setCurrentRange(Bank_Right, &f.c);
        QCOMPARE(f.choice.comboBox(Bank_Right)->currentIndex(), 1);
        QSignalSpy selected(&f.choice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected);
        Vtl15CmgrVerticalRange stranger(nullptr);
        f.choice.setCurrentRange(Bank_Right, &stranger);
        QCOMPARE(f.choice.comboBox(Bank_Right)->currentIndex(), -1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(1).value<Vtl15CmgrVerticalRange*>(), nullptr);
    }

    void scaleButtonOpensAndClosesTheModifier()
    {
        Vtl15CwgrVerticalRangeChoice choice;
        QSignalSpy visible(&choice, &Vtl15CwgrVerticalRangeChoice::signalRangeModifierVisible);
        QCOMPARE(choice.scaleButton()->objectName(), QStringLiteral("ButtonSetScale"));
        QCOMPARE(choice.scaleButton()->text(), QStringLiteral("Set scale"));
        choice.scaleButton()->click();
        choice.scaleButton()->click();
        QCOMPARE(visible.count(), 2);
        QCOMPARE(visible.at(0).at(0).toBool(), true);
        QCOMPARE(visible.at(1).at(0).toBool(), false);
    }
};

VTL_TEST_MAIN(TstVtl15CwgrVerticalRangeChoice)
#include "tst_vtl15cwgrverticalrangechoice.moc"
