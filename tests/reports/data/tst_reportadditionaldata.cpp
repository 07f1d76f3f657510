// The report header record: its defaults, the widening of the GPS and notes limits as lines are
// appended, and the titles that retranslate fills in.

#include "VtlTest.h"

#include "ReportAdditionalData.h"

using Reports::ReportAdditionalData;

class TstReportAdditionalData : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void appendGpsCoordinate_data();
    void appendGpsCoordinate();
    void setGpsCoordinateFitsTheLimit();
    void setNoteFitsTheLimit();
    void appendNote_data();
    void appendNote();
    void retranslate();
};

void TstReportAdditionalData::defaults()
{
    const ReportAdditionalData data;
    QCOMPARE(data.placeTitle(), QStringLiteral("Measurement place:"));
    QCOMPARE(data.noteTitle(), QStringLiteral("Notes:"));
    QVERIFY(data.placeState() && data.objectState() && data.reasonState() && data.authorState()
            && data.gpsCoordinateState());
    QVERIFY(!data.noteState());
    QCOMPARE(data.gpsCoordinateMaxLength(), 192);
    QCOMPARE(data.noteMaxLength(), 192);
    QCOMPARE(data.analyzerClass(), ReportAdditionalData::kAnalyzerClassA);
}

void TstReportAdditionalData::appendGpsCoordinate_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("maxLength");
    const QString p = QStringLiteral("52.1N 21.0E");
    QTest::newRow("first") << QString() << p << p << 192;
    QTest::newRow("no position into empty") << QString() << "---"
                                            << "---" << 192;
    QTest::newRow("second line") << "typed" << p << "typed\r\n" + p << 192;
    QTest::newRow("no position adds nothing") << "typed"
                                              << "---"
                                              << "typed" << 192;
    QTest::newRow("repeat adds nothing") << p << p << p << 192;
    // 100 + 91 + 2 is beyond 192: the limit becomes the new text's length + 2 + 192.
    QTest::newRow("wider") << QString(91, 'a') << QString(100, 'b')
                           << QString(91, 'a') + "\r\n" + QString(100, 'b') << 294;
    QTest::newRow("just fits") << QString(90, 'a') << QString(100, 'b')
                               << QString(90, 'a') + "\r\n" + QString(100, 'b') << 192;
    // The limit of a new text alone (11 + 2 + 192 = 205, 3 + 2 + 192 = 197) would lie below a
    // value of several positions, and the form's line edit would cut it: the limit holds it.
    QTest::newRow("short onto a long value")
        << QString(300, 'a') << p << QString(300, 'a') + "\r\n" + p << 313;
    QTest::newRow("no position onto a long value")
        << QString(300, 'a') << "---" << QString(300, 'a') << 300;
}

void TstReportAdditionalData::appendGpsCoordinate()
{
    QFETCH(QString, current);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, maxLength);

    ReportAdditionalData data;
    data.setGpsCoordinate(current);
    data.appendGpsCoordinate(text);
    QCOMPARE(data.gpsCoordinate(), value);
    QCOMPARE(data.gpsCoordinateMaxLength(), maxLength);
}

// A coordinate read from the configuration or set by a plot longer than the default limit used
// to be cut by the form's line edit: the limit now follows a new text, never below 192.
void TstReportAdditionalData::setGpsCoordinateFitsTheLimit()
{
    ReportAdditionalData data;
    const QString longText(300, 'g');
    data.setGpsCoordinate(longText);
    QCOMPARE(data.gpsCoordinate(), longText);
    QCOMPARE(data.gpsCoordinateMaxLength(), 300);

    // The same text again keeps a limit the form widened.
    data.setGpsCoordinateMaxLength(400);
    data.setGpsCoordinate(longText);
    QCOMPARE(data.gpsCoordinateMaxLength(), 400);

    data.setGpsCoordinate(QStringLiteral("52.1N 21.0E"));
    QCOMPARE(data.gpsCoordinateMaxLength(), 192);
}

// Notes read from the configuration longer than the default limit were cut by the form's line
// edit, as the coordinates were.
void TstReportAdditionalData::setNoteFitsTheLimit()
{
    ReportAdditionalData data;
    const QString longText(250, 'n');
    data.setNote(longText);
    QCOMPARE(data.note(), longText);
    QCOMPARE(data.noteMaxLength(), 250);

    data.setNoteMaxLength(400);
    data.setNote(longText);
    QCOMPARE(data.noteMaxLength(), 400);

    data.setNote(QStringLiteral("Feeder 2"));
    QCOMPARE(data.noteMaxLength(), 192);
}

void TstReportAdditionalData::appendNote_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("first") << QString() << "a"
                           << "a" << 192;
    QTest::newRow("second") << "a"
                            << "b"
                            << "a\r\nb" << 192;
    QTest::newRow("limit exact") << QString(190, 'a') << "" << QString(190, 'a') + "\r\n" << 192;
    // 190 + 2 + 1 is beyond 192: the limit becomes the text's length + 193.
    QTest::newRow("wider") << QString(190, 'a') << "b" << QString(190, 'a') + "\r\nb" << 194;
    // 1 + 193 = 194 would cut notes of 303 characters in the form.
    QTest::newRow("short onto long notes")
        << QString(300, 'a') << "b" << QString(300, 'a') + "\r\nb" << 303;
}

void TstReportAdditionalData::appendNote()
{
    QFETCH(QString, current);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, maxLength);

    ReportAdditionalData data;
    data.setNote(current);
    data.appendNote(text);
    QCOMPARE(data.note(), value);
    QCOMPARE(data.noteMaxLength(), maxLength);
}

void TstReportAdditionalData::retranslate()
{
    ReportAdditionalData data;
    data.setPlaceTitle(QString());
    data.setPlace(QStringLiteral("Station"));
    data.setObjectTitle(QString());
    data.setReasonTitle(QStringLiteral("Own title"));
    data.setReason(QStringLiteral("Complaint"));
    data.retranslate();
    QCOMPARE(data.placeTitle(), QStringLiteral("Measurement place:"));
    // No value: the empty title stays; a title of the user's stays.
    QCOMPARE(data.objectTitle(), QString());
    QCOMPARE(data.reasonTitle(), QStringLiteral("Own title"));
}

VTL_TEST_MAIN_CORE(TstReportAdditionalData)
#include "tst_reportadditionaldata.moc"
