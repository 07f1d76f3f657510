// The "TimeInterval" codec and its "DateTime" children: layout, a round trip to the microsecond,
// the count rules of the date-times and boundaries, and the fields too wide for the record.

#include "VtlTest.h"

#include "Vtl15CsxmsDateTime.h"
#include "Vtl15CsxmsTimeInterval.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

Vtl15CmtDateTime at(int day, quint16 ms = 0, quint16 us = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, 5, quint8(day), 12, 30, 15, ms, us);
    return t;
}

const QByteArray kOneDateTime = "<TimeInterval><DateTime Year=\"2030\" Month=\"1\" Day=\"1\"/>"
                                "<StartTimeBoundary enabled=\"TRUE\"/>"
                                "<EndTimeBoundary/></TimeInterval>";

} // namespace

class TstVtl15CsxmsTimeInterval : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndRoundTrip();
    void countsAndBoundaries();
    void dateTimeFields_data();
    void dateTimeFields();
};

void TstVtl15CsxmsTimeInterval::layoutAndRoundTrip()
{
    Vtl15CmsTimeInterval written(at(17, 89, 7), at(18), true, false);
    const QByteArray text = Vtl15CsxmsTimeInterval(&written, nullptr).serialize();
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement root = document.documentElement();
    QStringList children;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    QCOMPARE(children,
             QStringList({"DateTime", "DateTime", "StartTimeBoundary", "EndTimeBoundary"}));
    const QDomElement start = root.firstChildElement("DateTime");
    QCOMPARE(start.attribute("Year"), QStringLiteral("2026"));
    QCOMPARE(start.attribute("Day"), QStringLiteral("17"));
    QCOMPARE(start.attribute("MSecond"), QStringLiteral("89"));
    QCOMPARE(start.attribute("USecond"), QStringLiteral("7"));
    QCOMPARE(root.firstChildElement("StartTimeBoundary").attribute("enabled"),
             QStringLiteral("TRUE"));
    QCOMPARE(root.firstChildElement("EndTimeBoundary").attribute("enabled"),
             QStringLiteral("FALSE"));

    Vtl15CmsTimeInterval read;
    QCOMPARE(Vtl15CsxmsTimeInterval(&read, nullptr).deserialize(text), Status_Ok);
    QVERIFY(read == written);
}

void TstVtl15CsxmsTimeInterval::countsAndBoundaries()
{
    // One date-time: both kept; the flags are still read, an absent "enabled" as off.
    Vtl15CmsTimeInterval interval(at(1), at(2), false, true);
    QCOMPARE(Vtl15CsxmsTimeInterval(&interval, nullptr).deserialize(kOneDateTime), Status_Ok);
    QCOMPARE(interval.start(), at(1));
    QCOMPARE(interval.stop(), at(2));
    QVERIFY(interval.startEnabled());
    QVERIFY(!interval.stopEnabled());

    // Two boundaries of a kind: that flag stays.
    const QByteArray two = "<TimeInterval><StartTimeBoundary enabled=\"FALSE\"/>"
                           "<StartTimeBoundary enabled=\"FALSE\"/></TimeInterval>";
    QCOMPARE(Vtl15CsxmsTimeInterval(&interval, nullptr).deserialize(two), Status_Ok);
    QVERIFY(interval.startEnabled());
}

void TstVtl15CsxmsTimeInterval::dateTimeFields_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("warned");
    // Fields that form no date, or a field beyond its width (never cut to another date), read as
    // the unset time with one warning; all-zero fields stand for the unset time as written.
    QTest::newRow("no date") << QByteArray("<DateTime Year=\"2026\" Month=\"13\" Day=\"1\"/>")
                             << true;
    QTest::newRow("30 February") << QByteArray("<DateTime Year=\"2026\" Month=\"2\" Day=\"30\"/>")
                                 << true;
    QTest::newRow("unset") << QByteArray("<DateTime Year=\"0\" Month=\"0\" Day=\"0\"/>") << false;
    QTest::newRow("year beyond 16 bits")
        << QByteArray("<DateTime Year=\"67562\" Month=\"1\" Day=\"1\"/>") << true;
    QTest::newRow("month beyond a byte")
        << QByteArray("<DateTime Year=\"2026\" Month=\"257\" Day=\"1\"/>") << true;
    QTest::newRow("microseconds beyond 16 bits")
        << QByteArray("<DateTime Year=\"2026\" Month=\"1\" Day=\"1\" USecond=\"65536\"/>") << true;
    QTest::newRow("year beyond 32 bits")
        << QByteArray("<DateTime Year=\"4294969322\" Month=\"1\" Day=\"1\"/>") << true;
}

void TstVtl15CsxmsTimeInterval::dateTimeFields()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, warned);

    Vtl15CmsDateTime dateTime(at(3));
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
    QCOMPARE(int(Vtl15CsxmsDateTime(&dateTime, nullptr).deserialize(element)), int(Status_Ok));
    QVERIFY(dateTime.isNull());

    // Inside a time interval that end is unset; the other end and the flags are read.
    Vtl15CmsTimeInterval interval(at(1), at(2), true, true);
    const QByteArray text = "<TimeInterval><DateTime Year=\"2026\" Month=\"1\" Day=\"1\"/>"
        + element + "<StartTimeBoundary/></TimeInterval>";
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid date time:"));
    QCOMPARE(int(Vtl15CsxmsTimeInterval(&interval, nullptr).deserialize(text)), int(Status_Ok));
    Vtl15CmtDateTime start;
    start.setDateTime(2026, 1, 1, 0, 0, 0);
    QCOMPARE(interval.start(), start);
    QVERIFY(!interval.stop().isValid());
    QVERIFY(!interval.startEnabled());
    QVERIFY(interval.stopEnabled());
}

VTL_TEST_MAIN_CORE(TstVtl15CsxmsTimeInterval)
#include "tst_vtl15csxmstimeinterval.moc"
