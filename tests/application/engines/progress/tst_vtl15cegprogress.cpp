/*
 * Plays short scripts of steps on a progress and checks which values it announces, which value it
 * ends on and how it describes its type. The data rows hold each script as text; a helper listens
 * to the update signal, runs the steps and returns the announced values for comparison with the
 * row. The expected lists show long runs being thinned while short ones announce each call.
 * Further tests push values past the maximum and read the descriptions of known and unknown types.
 */
#include "Vtl15CegProgress.h"
#include "VtlTest.h"

using Vtl15::Vtl15CegProgress;
using Vtl15::Vtl15IegProgress;

namespace {

// Runs "s<n>" (slotSetValue), "i<n>" (slotIncrement(n)) and "i" (slotIncrement()) steps and
// returns the values at which the progress announced an update.
QList<uint> announcedValues(Vtl15CegProgress& progress, const QString& steps)
{
    QList<uint> announced;
    QObject::connect(&progress, &Vtl15IegProgress::signalUpdate, &progress,
                     [&announced](Vtl15IegProgress* sender) { announced << sender->value(); });
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The bare step has to be compared first: under the prefix test below it would parse an
        // empty number as 0 and increment by nothing.
        if (step == QLatin1String("i"))
            progress.slotIncrement();
        else if (step.startsWith(QLatin1Char('i')))
            progress.slotIncrement(step.mid(1).toUInt());
        else
            progress.slotSetValue(step.mid(1).toUInt());
    }
    return announced;
}

QString repeated(const QString& step, int count)
{
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << step;
    return steps.join(QLatin1Char(' '));
}

// The last value is included only when the stride lands on it, as in range(2, 1000, 2), which ends
// at 1000. A stride of 0 would never end the loop.
QList<uint> range(uint first, uint last, uint stride)
{
    QList<uint> values;
    for (uint v = first; v <= last; v += stride)
        values << v;
    return values;
}

} // namespace

class TstVtl15CegProgress : public QObject
{
    Q_OBJECT

private slots:
    void announcements_data()
    {
        // The rows must stream their values in this column order and with exactly these types,
        // hence the u suffix on the numbers. QFETCH looks the columns up by these names.
        QTest::addColumn<uint>("maximum");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<uint>>("announced");
        QTest::addColumn<uint>("finalValue");

        QTest::newRow("1000: every second step")
            << 1000u << repeated("i", 7) << QList<uint>{2, 4, 6} << 7u;
        QTest::newRow("1000: whole run")
            << 1000u << repeated("i", 1000) << range(2, 1000, 2) << 1000u;
        // The expected lists fit a threshold that starts at 2 and rises by 2 with each
        // announcement instead of jumping to the current value. The jump to 500 lifts it only to
        // 4, so 501, 502 and 503 are all past it.
        QTest::newRow("1000: jump then catch-up")
            << 1000u << "s500 i i i" << QList<uint>{500, 501, 502, 503} << 503u;
        // The values 500 to 998 make 499 announcements, which bring that threshold to 2 + 499 * 2
        // = 1000. So 999 stays silent and 1000 is announced.
        QTest::newRow("1000: jump, catch-up, then thinned")
            << 1000u << ("s500 " + repeated("i", 500))
            << (QList<uint>{500} + range(501, 998, 1) + QList<uint>{1000}) << 1000u;
        QTest::newRow("1000: maximum always announced")
            << 1000u << "s999 s1000" << QList<uint>{999, 1000} << 1000u;
        QTest::newRow("100: every call")
            << 100u << "i i3 s50 i" << QList<uint>{1, 4, 50, 51} << 51u;
        // This row and the next sit on both sides of the maximum at which the step turns from 0 to
        // 1; neither step leaves out a call.
        QTest::newRow("399: step 0, every call") << 399u << "i i" << QList<uint>{1, 2} << 2u;
        QTest::newRow("400: step 1") << 400u << "i i s10" << QList<uint>{1, 2, 10} << 10u;
        QTest::newRow("0: only zero, each announced") << 0u << "s0 s0" << QList<uint>{0, 0} << 0u;
    }

    void announcements()
    {
        QFETCH(uint, maximum);
        QFETCH(QString, steps);
        QFETCH(QList<uint>, announced);
        QFETCH(uint, finalValue);

        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing, 30, maximum);
        QCOMPARE(progress.maximum(), maximum);
        QCOMPARE(progress.displayMaximum(), maximum);
        QCOMPARE(announcedValues(progress, steps), announced);
        QCOMPARE(progress.value(), finalValue);
    }

    void valuesBeyondTheMaximum()
    {
        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Importing, 0, 100);
        QCOMPARE(announcedValues(progress, "s98"), QList<uint>{98});

        // Qt Test fails a function whose expected message does not arrive, so this checks the
        // warning as well as silencing it. The set is refused and the value stays 98.
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 103");
        QCOMPARE(announcedValues(progress, "s103"), QList<uint>{});
        QCOMPARE(progress.value(), 98u);

        // An increment stores the bad value, and so every later one warns again.
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 103");
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 104");
        // Unlike a set, 98 + 5 is kept as 103 and the next step makes it 104; neither is
        // announced.
        QCOMPARE(announcedValues(progress, "i5 i"), QList<uint>{});
        QCOMPARE(progress.value(), 104u);

        // A step that would wrap the unsigned value round stays beyond the maximum.
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 4294967295");
        // 104 + 4294967295 would wrap to 103, but the value is held at the largest uint.
        progress.slotIncrement(std::numeric_limits<uint>::max());
        QCOMPARE(progress.value(), std::numeric_limits<uint>::max());

        // With the widest maximum a sum past 32 bits is beyond it too, not the finished run.
        const uint widest = std::numeric_limits<uint>::max();
        Vtl15CegProgress wide(Vtl15IegProgress::ProgressType_Processing, 0, widest);
        QCOMPARE(announcedValues(wide, "s4294967280"), QList<uint>{4294967280u});
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 4294967295");
        // 4294967280 + 32 would wrap to 16. The sum is held at 4294967295, which equals this
        // maximum, yet it still warns and is not announced.
        QCOMPARE(announcedValues(wide, "i32"), QList<uint>{});

        Vtl15CegProgress indeterminate(Vtl15IegProgress::ProgressType_ListingRecordings, 0, 0);
        QTest::ignoreMessage(QtWarningMsg, "invalid value: 1");
        QCOMPARE(announcedValues(indeterminate, "s1"), QList<uint>{});
        QCOMPARE(indeterminate.value(), 0u);
    }

    void description_data()
    {
        // An int column lets the rows carry 0 and 11, which lie just outside the known types 1 to
        // 10.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("1") << 1 << "Loading" << QColor(Qt::black);
        QTest::newRow("2") << 2 << "Saving" << QColor(Qt::black);
        QTest::newRow("3") << 3 << "Generating" << QColor(Qt::black);
        QTest::newRow("4") << 4 << "Processing" << QColor(Qt::black);
        QTest::newRow("5") << 5 << "Formatting" << QColor(Qt::black);
        QTest::newRow("6") << 6 << "Sending" << QColor(Qt::black);
        QTest::newRow("7") << 7 << "Printing" << QColor(Qt::black);
        QTest::newRow("8") << 8 << "Importing" << QColor(Qt::black);
        QTest::newRow("9") << 9 << "Listing recordings" << QColor(Qt::black);
        QTest::newRow("10 red") << 10 << "TDD calculation" << QColor(Qt::red);
        QTest::newRow("0 unknown") << 0 << "" << QColor(Qt::black);
        QTest::newRow("11 unknown") << 11 << "" << QColor(Qt::black);
    }

    void description()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QColor, colour);

        // An empty text marks the rows with an unknown type.
        if (text.isEmpty()) {
            // Registration reads the description once more.
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("invalid type %1").arg(type)));
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("invalid type %1").arg(type)));
        }
        Vtl15CegProgress progress(static_cast<Vtl15IegProgress::ProgressType>(type), 0, 10);
        const QPair<QString, QColor> description = progress.description();
        QCOMPARE(description.first, text);
        QCOMPARE(description.second, colour);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegProgress)
#include "tst_vtl15cegprogress.moc"
