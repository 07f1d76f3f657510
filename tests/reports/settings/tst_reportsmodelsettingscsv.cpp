/*
 * Checks the CSV report settings from three sides: the values of a fresh object, the text returned
 * for each separator and delimiter type, and what assignment carries over. The text tests are
 * table-driven, with the types passed as plain integers so that values outside the enumerations
 * can be tried too. Warnings about a wrong separator are caught by a message handler that reports
 * through two file-level variables, so it is installed only around the call under test.
 */
#include "ReportsModelSettingsCsv.h"
#include "VtlTest.h"

using Reports::ReportsModelSettingsCsv;

namespace {

// A Qt message handler is a plain function without a context argument, so its results have to go
// through globals. The count is reset before each use but the text is not, so the text is
// meaningful only once the count shows a warning.
int g_warningCount = 0;
QString g_lastWarning;

// Nothing is forwarded to the previous handler: while this one is installed, messages of other
// types are dropped.
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) {
        ++g_warningCount;
        g_lastWarning = message;
    }
}

} // namespace

// The CSV layout options and their separator and delimiter texts.
class TstReportsModelSettingsCsv : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ReportsModelSettingsCsv settings;
        QCOMPARE(settings.separatorType(), ReportsModelSettingsCsv::Semicolon);
        QCOMPARE(settings.textDelimiterType(), ReportsModelSettingsCsv::Apostrophe);
        QCOMPARE(settings.separator(), QStringLiteral(";"));
        QCOMPARE(settings.textDelimiter(), QStringLiteral("'"));
        QCOMPARE(settings.otherSeparator(), QStringLiteral("|"));
        QVERIFY(!settings.splitRows());
        QCOMPARE(settings.rowsPerFile(), 65000);
        QVERIFY(!settings.splitColumns());
        QCOMPARE(settings.columnsPerFile(), 256);
    }

    void separatorTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warns");
        QTest::newRow("comma") << 0 << QString() << QStringLiteral(",") << false;
        QTest::newRow("semicolon") << 1 << QString() << QStringLiteral(";") << false;
        QTest::newRow("space") << 2 << QString() << QStringLiteral(" ") << false;
        QTest::newRow("tab") << 3 << QString() << QStringLiteral("\t") << false;
        QTest::newRow("other") << 4 << QStringLiteral("#") << QStringLiteral("#") << false;
        // An empty custom separator is accepted without a warning; only a type outside 0 to 4
        // warns.
        QTest::newRow("other empty") << 4 << QString() << QString() << false;
        QTest::newRow("out of range") << 5 << QString() << QString() << true;
        QTest::newRow("negative") << -1 << QString() << QString() << true;
    }

    void separatorTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, other);
        QFETCH(QString, text);
        QFETCH(bool, warns);
        ReportsModelSettingsCsv settings;
        settings.setSeparatorType(static_cast<ReportsModelSettingsCsv::FieldSeparator>(type));
        settings.setOtherSeparator(other);
        g_warningCount = 0;
        // The previous handler is put back before the first comparison, because a failing QCOMPARE
        // returns from the function at once and would leave this handler installed.
        const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
        const QString separator = settings.separator();
        qInstallMessageHandler(previous);
        QCOMPARE(separator, text);
        QCOMPARE(g_warningCount, warns ? 1 : 0);
        if (warns) {
            // A null and an empty QString compare equal, so the comparison above cannot tell them
            // apart; nullness needs its own check.
            QVERIFY(separator.isNull());
            QCOMPARE(g_lastWarning, QStringLiteral("Wrong field separator"));
        }
    }

    void delimiterTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("quotation mark") << 0 << QStringLiteral("\"");
        QTest::newRow("apostrophe") << 1 << QStringLiteral("'");
        QTest::newRow("out of range") << 2 << QString();
    }

    void delimiterTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        ReportsModelSettingsCsv settings;
        settings.setTextDelimiterType(static_cast<ReportsModelSettingsCsv::TextDelimiter>(type));
        // A null expected text marks the row that must warn. The message has to be announced
        // before the call, and the test fails if it never arrives.
        if (text.isNull())
            QTest::ignoreMessage(QtWarningMsg, "Wrong text delimiter");
        const QString delimiter = settings.textDelimiter();
        QCOMPARE(delimiter, text);
        QCOMPARE(delimiter.isNull(), text.isNull());
    }

    void assignmentCopiesEverySetting()
    {
        // Each setting gets a value other than its default, such as 1000 rows instead of 65000, so
        // one that was not copied shows up in the target.
        ReportsModelSettingsCsv source;
        source.setSeparatorType(ReportsModelSettingsCsv::Other);
        source.setOtherSeparator(QStringLiteral("::"));
        source.setTextDelimiterType(ReportsModelSettingsCsv::QuotationMark);
        source.setSplitRows(true);
        source.setRowsPerFile(1000);
        source.setSplitColumns(true);
        source.setColumnsPerFile(12);
        source.setObjectName(QStringLiteral("source"));

        ReportsModelSettingsCsv target;
        target = source;
        // Covers two settings at once: without the copied type this would be ";", and without the
        // copied text "|".
        QCOMPARE(target.separator(), QStringLiteral("::"));
        QCOMPARE(target.textDelimiter(), QStringLiteral("\""));
        QVERIFY(target.splitRows());
        QCOMPARE(target.rowsPerFile(), 1000);
        QVERIFY(target.splitColumns());
        QCOMPARE(target.columnsPerFile(), 12);
        // The object name is the one value set on the source that must not reach the target.
        QVERIFY(target.objectName().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstReportsModelSettingsCsv)
#include "tst_reportsmodelsettingscsv.moc"
