// The header of a plot printout: empty texts and a default general information at first, the
// four user texts kept in their order, the general information held as a copy.

#include "VtlTest.h"

#include "ReportsDataPlot.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

// Checks a plain holder made of user texts, a general information record and a location text. A
// fresh one must be printable without any setter having been called, and each setter must hand its
// content back unchanged.
class TstReportsDataPlot : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ReportsDataPlot plot;
        QVERIFY(plot.user().title().isEmpty());
        QVERIFY(plot.user().analyzerName().isEmpty());
        QVERIFY(plot.user().firmwareVersion().isEmpty());
        QVERIFY(plot.user().serialNumber().isEmpty());
        QVERIFY(plot.locationText().isEmpty());
        // These are the defaults of a fresh ReportsDataGeneralInfo, so the plot adds none of its
        // own.
        QCOMPARE(plot.generalInfo().averaging(), static_cast<unsigned char>(255));
        QCOMPARE(plot.generalInfo().mainsType(), static_cast<unsigned char>(1));
        QVERIFY(std::isnan(plot.generalInfo().limits().value(ReportsDataLimits::Limit_Dips)));
    }

    void keepsWhatItIsGiven()
    {
        ReportsDataPlot plot;
        // The constructor takes four strings in a row, which the compiler cannot tell apart. Four
        // different texts make a swapped pair show up.
        plot.setUser(ReportsDataUser(QStringLiteral("Point 1"), QStringLiteral("OQT-R35"),
                                     QStringLiteral("1.2.3"), QStringLiteral("123456")));
        QCOMPARE(plot.user().title(), QStringLiteral("Point 1"));
        QCOMPARE(plot.user().analyzerName(), QStringLiteral("OQT-R35"));
        QCOMPARE(plot.user().firmwareVersion(), QStringLiteral("1.2.3"));
        QCOMPARE(plot.user().serialNumber(), QStringLiteral("123456"));
        ReportsDataGeneralInfo info;
        info.setCharacteristicsCode(7);
        plot.setGeneralInfo(info);
        // Changing the source after it was set must not reach the plot, which still answers 7.
        info.setCharacteristicsCode(9);
        QCOMPARE(plot.generalInfo().characteristicsCode(), 7);
        plot.setLocationText(QStringLiteral("52.1 N 21.0 E"));
        QCOMPARE(plot.locationText(), QStringLiteral("52.1 N 21.0 E"));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataPlot)
#include "tst_reportsdataplot.moc"
