// ctest-labels: gui
// The choice of the range each vertical scale shows: ranges of waveforms first, then a separator
// and the common ranges, the same items in both banks, and the range each chosen index reports.
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CwgrVerticalRangeChoice.h"
#include "Vtl15ImgrWaveform.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace Vtl15;

namespace {

// The least a waveform needs to be instantiated. The ranges here are only given its address, since
// having a waveform or not decides which group a range falls in.
class PlainWaveform : public Vtl15ImgrWaveform
{
public:
    void paint(QPainter*, const Vtl15CegrCoordinateMatrix&, int, int, int, int, bool) override { }
    Vtl15CmgrRect bounds() const override { return {}; }
    int quantityType() const override { return 0; }
};

// Qt's combo box marks a separator by storing this word under the accessible description role, so
// the role tells it from a real item.
bool isSeparator(const QComboBox* box, int index)
{
    return box->itemData(index, Qt::AccessibleDescriptionRole).toString()
        == QLatin1String("separator");
}

} // namespace

class TstVtl15CwgrVerticalRangeChoice : public QObject
{
    Q_OBJECT

private slots:
    // Letters name the ranges; upper case has a waveform, lower case is a common range; "-" is
    // a missing range and "|" the separator among the items.
    void itemsAndTheRangesTheyReport_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("items");
        // A and C keep their order and move ahead of b, although b was given between them.
        QTest::newRow("mixed") << "AbC"
                               << "AC|b";
        QTest::newRow("waveforms only") << "AC"
                                        << "AC";
        // The separator goes in front of the first common range even when no waveform range
        // precedes it, so it can be item 0.
        QTest::newRow("common only, separator first") << "bd"
                                                      << "|bd";
        QTest::newRow("missing ranges skipped") << "-A-b-"
                                                << "A|b";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void itemsAndTheRangesTheyReport()
    {
        QFETCH(QString, ranges);
        QFETCH(QString, items);
        PlainWaveform waveform;
        // Owns the ranges for the length of the test. It is declared before the choice, which
        // therefore goes first and is only ever given raw pointers.
        std::vector<std::unique_ptr<Vtl15CmgrVerticalRange>> owned;
        QList<Vtl15CmgrVerticalRange*> list;
        QMap<QChar, Vtl15CmgrVerticalRange*> byLetter;
        for (const QChar letter : ranges) {
            if (letter == QLatin1Char('-')) {
                // A missing range goes into the list as null but gets no letter, so it can never
                // be expected among the items.
                list.append(nullptr);
                continue;
            }
            owned.push_back(
                std::make_unique<Vtl15CmgrVerticalRange>(letter.isUpper() ? &waveform : nullptr));
            list.append(owned.back().get());
            byLetter.insert(letter, owned.back().get());
        }
        Vtl15CwgrVerticalRangeChoice choice;
        QList<QPair<int, Vtl15CmgrVerticalRange*>> reported;
        connect(&choice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected, this,
                [&reported](Bank bank, Vtl15CmgrVerticalRange* range) {
                    reported.append(qMakePair(int(bank), range));
                });
        choice.setRanges(list);
        // Filling the boxes must not look like a selection: nothing is reported while the ranges
        // are set.
        QCOMPARE(reported.size(), 0);
        for (const Bank bank : {Bank_Left, Bank_Right}) {
            QComboBox* box = choice.comboBox(bank);
            QVERIFY(box);
            // The separator counts as an item: "AC|b" makes four.
            QCOMPARE(box->count(), items.size());
            for (int index = 0; index < items.size(); ++index) {
                const QChar item = items.at(index);
                QCOMPARE(isSeparator(box, index), item == QLatin1Char('|'));
                // A combo box signals only a change of index. Going to -1 first makes the
                // selection below a change even for the item already current, and the report of
                // this reset itself is then dropped.
                box->setCurrentIndex(-1);
                reported.clear();
                // For the separator the lookup gives null. What that selects is not checked; the
                // separator is tested by index after the loop.
                choice.setCurrentRange(bank, byLetter.value(item, nullptr));
                if (item == QLatin1Char('|'))
                    continue;
                QCOMPARE(box->currentIndex(), index);
                // Exactly one report, for this bank: selecting in one box must not move or report
                // the other.
                QCOMPARE(reported.size(), 1);
                QCOMPARE(reported.first().first, int(bank));
                QCOMPARE(reported.first().second, byLetter.value(item));
            }
            // A separator reports no range.
            const int separator = items.indexOf(QLatin1Char('|'));
            if (separator >= 0) {
                reported.clear();
                // The loop above ended on the last item, which is never the separator in these
                // rows, so this is a real change of index and gives one report.
                box->setCurrentIndex(separator);
                QCOMPARE(reported.size(), 1);
                QCOMPARE(reported.first().second, static_cast<Vtl15CmgrVerticalRange*>(nullptr));
            }
        }
    }

    void aRangeNotOfferedSelectsNothing()
    {
        PlainWaveform waveform;
        Vtl15CmgrVerticalRange offered(&waveform);
        Vtl15CmgrVerticalRange other(&waveform);
        Vtl15CwgrVerticalRangeChoice choice;
        choice.setRanges({&offered});
        // Selected before the signal is connected, so this report is not counted. It also gives
        // the box an index to leave: going from 0 to -1 is the change that yields the single null
        // report below.
        choice.setCurrentRange(Bank_Left, &offered);
        QList<Vtl15CmgrVerticalRange*> reported;
        connect(&choice, &Vtl15CwgrVerticalRangeChoice::signalRangeSelected, this,
                [&reported](Bank, Vtl15CmgrVerticalRange* range) { reported.append(range); });
        choice.setCurrentRange(Bank_Left, &other);
        QCOMPARE(choice.comboBox(Bank_Left)->currentIndex(), -1);
        QCOMPARE(reported, QList<Vtl15CmgrVerticalRange*>{nullptr});
        // A bank other than left or right has no box and selects nothing.
        QCOMPARE(choice.comboBox(Bank(2)), static_cast<QComboBox*>(nullptr));
        choice.setCurrentRange(Bank(2), &offered);
        // Still the one report from before: the unknown bank added none.
        QCOMPARE(reported.size(), 1);
    }

    void removingARangeRemovesEveryOccurrence()
    {
        PlainWaveform waveform;
        Vtl15CmgrVerticalRange twice(&waveform);
        Vtl15CmgrVerticalRange once(&waveform);
        Vtl15CwgrVerticalRangeChoice choice;
        choice.setRanges({&twice, &once, &twice});
        // A range given twice is listed twice. All three have a waveform, so no separator adds to
        // the count.
        QCOMPARE(choice.comboBox(Bank_Right)->count(), 3);
        choice.removeRange(&twice);
        // Both places of the removed range are gone and only the other range remains.
        QCOMPARE(choice.comboBox(Bank_Right)->count(), 1);
        // A null range is ignored when added, just as in a list.
        choice.addRange(nullptr);
        QCOMPARE(choice.comboBox(Bank_Right)->count(), 1);
    }

    // The scale button keeps its whole text in a bar short of room, in the language chosen while
    // the bar is shown: the Ukrainian "Задати масштаб" was squeezed to its least width of 80 px
    // ("Задати масшта") beside the three choices at the plot window's first size.
    void scaleButtonKeepsItsTextInANarrowBar()
    {
        class Ukrainian final : public QTranslator
        {
        public:
            // Has to be false: Qt refuses to install an empty translator, and then no language
            // change is sent.
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char* source, const char*, int) const override
            {
                // A null string means "no translation", so each other text keeps its source
                // wording.
                return qstrcmp(source, "Set scale") == 0 ? QStringLiteral("Задати масштаб")
                                                         : QString();
            }
        } ukrainian;
        PlainWaveform waveform;
        Vtl15CmgrVerticalRange range(&waveform);
        Vtl15CwgrVerticalRangeChoice choice;
        choice.setRanges({&range});
        choice.resize(330, 40);
        choice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choice));
        QVERIFY(QCoreApplication::installTranslator(&ukrainian));
        auto* button = choice.findChild<QPushButton*>(QStringLiteral("ButtonSetScale"));
        QVERIFY(button);
        // The application passes a language change on to its windows through the event loop, so
        // the text is awaited rather than read at once.
        QTRY_COMPARE(button->text(), QStringLiteral("Задати масштаб"));
        // Asks for the narrow width again now that the longer text is in place, so the button is
        // measured in a bar short of room.
        choice.resize(330, 40);
        QTRY_VERIFY(button->width() >= button->sizeHint().width());
        QCoreApplication::removeTranslator(&ukrainian);
        QTRY_COMPARE(button->text(), QStringLiteral("Set scale"));
        // After the return to the shorter text the least width must follow it down again, but not
        // below 80. A minimum left over from the longer text would fail here.
        QCOMPARE(button->minimumWidth(), qMax(80, button->sizeHint().width()));
    }
};

VTL_TEST_MAIN(TstVtl15CwgrVerticalRangeChoice)
#include "tst_vtl15cwgrverticalrangechoice.moc"
