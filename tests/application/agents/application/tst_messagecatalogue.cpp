// ctest-labels: gui
#include "AnalyzerUpdateMessage.h"
#include "MessageCatalogue.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15Cdg.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

using namespace Vtl15;

namespace {

const QString kAttention = QStringLiteral(":/pixmaps/dialogs/generals/attention.png");
const QString kQuestion =
    QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png");
// Expected form of an enlarged line. The text goes in through arg(), so the span has to match the
// catalogue's markup character for character.
const QString kLarge = QStringLiteral("<span style=\"font-size:x-large;\">%1</span>");

} // namespace

// The message catalogue and the dialog the factory fills from it.
class TstMessageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Walks the id range by the catalogue's own bounds, so a message added within them is checked
    // here without a change to this test. The exact texts are the business of the tests below.
    void everyMessageIsFilled()
    {
        // The button sets as the dialog test below shows them: 0 is OK, 1 is OK and Cancel, 2 is
        // Close, and 3 is Recordings, Screenshots and Cancel.
        const QList<int> buttonSets{0, 1, 2, 3};
        for (int id = MessageCatalogue::kFirstId; id <= MessageCatalogue::kLastId; ++id) {
            // Two arguments are passed for each id, whether or not its text has a place for them,
            // so surplus arguments must not spoil a message.
            const Message message =
                MessageCatalogue::message(id, {QStringLiteral("1"), QStringLiteral("2")});
            // The id that comes back tells a real message from the answer to an unknown id, which
            // carries -1.
            QCOMPARE(message.id, id);
            // The ids share one test function without data rows, so the failure text has to name
            // the id that failed.
            QVERIFY2(!message.title.isEmpty(), qPrintable(QString::number(id)));
            // This checks the path's prefix and does not load the picture.
            QVERIFY2(message.icon.startsWith(QStringLiteral(":/pixmaps/dialogs/")),
                     qPrintable(QString::number(id)));
            QVERIFY2(buttonSets.contains(message.buttons), qPrintable(QString::number(id)));
            // The list must have an entry, but an entry may itself be empty: message 29 uses an
            // empty line as a spacer.
            QVERIFY2(!message.lines.isEmpty(), qPrintable(QString::number(id)));
        }
        // The first id past the end and a negative id both have to be answered without a message.
        // The -1 lies outside the button sets 0 to 3, so it cannot be taken for one of them.
        QCOMPARE(MessageCatalogue::message(MessageCatalogue::kLastId + 1).id, -1);
        QCOMPARE(MessageCatalogue::message(-1).buttons, -1);
    }

    // Every numbered message has the title, icon and buttons of its own row of the catalogue.
    void everyMessageHasItsOwnTitleIconAndButtons()
    {
        // One expected catalogue row. The id is stored with the row instead of being taken from
        // its position, so the order of the table does not matter.
        struct Row
        {
            int id;
            // Compared as Latin-1 text, so a title with characters beyond that range could not be
            // written here as it stands.
            const char* title;
            const char* icon;
            // The same numbering of button sets as in the test above, 0 to 3.
            int buttons;
        };
        // The table covers ids 0 to 88 without a gap; messages 94 to 96 are checked in messages().
        // Spelling counts down to the case of a letter: 37 has the title "Remove data" and 55 has
        // "Remove Data".
        const Row rows[] = {
            {0, "Settings", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {1, "Settings", ":/pixmaps/dialogs/generals/success.png", 0},
            {2, "Settings", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {3, "Settings", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {4, "Settings", ":/pixmaps/dialogs/generals/success.png", 0},
            {5, "Settings", ":/pixmaps/dialogs/generals/graphs/graph_warning_sign.png", 2},
            {6, "Settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {7, "Settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {8, "Settings", ":/pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png", 2},
            {9, "Settings", ":/pixmaps/dialogs/confirmation/defaultvalues.png", 1},
            {10, "Settings", ":/pixmaps/dialogs/confirmation/defaultvalues.png", 1},
            {11, "Settings", ":/pixmaps/dialogs/generals/attention.png", 2},
            {12, "Settings", ":/pixmaps/dialogs/generals/attention.png", 2},
            {13, "Analysis", ":/pixmaps/dialogs/generals/attention.png", 2},
            {14, "Analysis", ":/pixmaps/dialogs/generals/attention.png", 1},
            {15, "Analysis", ":/pixmaps/dialogs/import/import_no.png", 2},
            {16, "Analysis", ":/pixmaps/dialogs/analysis/moreselected.png", 0},
            {17, "Analysis", ":/pixmaps/dialogs/generals/attention.png", 1},
            {18, "Control", ":/pixmaps/dialogs/generals/attention.png", 2},
            {19, "Control", ":/pixmaps/dialogs/generals/attention.png", 2},
            {20, "Connection", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {21, "Analyzer settings", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {22, "Analyzer settings", ":/pixmaps/dialogs/generals/success.png", 0},
            {23, "Analyzer settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {24, "Analyzer settings", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {25, "Access denied", ":/pixmaps/dialogs/import/import_no.png", 2},
            {26, "User report", ":/pixmaps/dialogs/analysis/moreselected.png", 0},
            {27, "User report", ":/pixmaps/dialogs/analysis/moreselected.png", 0},
            {28, "User report", ":/pixmaps/dialogs/analysis/moreselected.png", 0},
            {29, "Report according to standard", ":/pixmaps/dialogs/generals/attention.png", 2},
            {30, "Report according to standard", ":/pixmaps/dialogs/generals/attention.png", 0},
            {31, "Report according to standard", ":/pixmaps/dialogs/generals/attention.png", 2},
            {32, "Probes phase", ":/pixmaps/dialogs/clamps/clamps_success.png", 0},
            {33, "Probes phase", ":/pixmaps/dialogs/clamps/clamps_warning.png", 2},
            {34, "Remove data", ":/pixmaps/dialogs/erase/erase_data_completed.png", 0},
            {35, "Remove data", ":/pixmaps/dialogs/erase/erase_data_completed.png", 0},
            {36, "Remove data", ":/pixmaps/dialogs/generals/graphs/graph_warning_sign.png", 2},
            {37, "Remove data", ":/pixmaps/dialogs/generals/graphs/graph_warning_sign_large.png",
             2},
            {38, "Connection", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {39, "Connection", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {40, "Import", ":/pixmaps/dialogs/generals/graphs/dialog_data_import_failed.png", 2},
            {41, "Import", ":/pixmaps/dialogs/generals/graphs/dialog_data_import_failed.png", 2},
            {42, "Import", ":/pixmaps/dialogs/generals/graphs/dialog_data_import_failed.png", 2},
            {43, "Import", ":/pixmaps/dialogs/generals/graphs/dialog_data_import_failed.png", 2},
            {44, "Import", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {45, "Import", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {46, "Base", ":/pixmaps/dialogs/generals/graphs/dialog_wrong_serial.png", 2},
            {47, "Settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {48, "Settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {49, "Settings", ":/pixmaps/dialogs/connection/locked.png", 2},
            {50, "Control", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {51, "Control", ":/pixmaps/dialogs/generals/attention.png", 2},
            {52, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {53, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {54, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png", 1},
            {55, "Remove Data", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {56, "Remove Data", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {57, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {58, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {59, "Configuration", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {60, "Connection", ":/pixmaps/dialogs/generals/attention.png", 2},
            {61, "Analyzer database", ":/pixmaps/dialogs/generals/attention.png", 2},
            {62, "Empty tariff name", ":/pixmaps/dialogs/generals/attention.png", 2},
            {63, "There has been conflicts in billing zones",
             ":/pixmaps/dialogs/generals/attention.png", 2},
            {64, "Connection", ":/pixmaps/dialogs/connection/connect_no.png", 2},
            {65, "Quick summary", ":/pixmaps/dialogs/generals/attention.png", 2},
            {66, "Quick summary", ":/pixmaps/dialogs/generals/attention.png", 2},
            {67, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {68, "Analysis", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {69, "Analysis", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {70, "Analysis", ":/pixmaps/dialogs/generals/graphs/dialog_question_mark.png", 1},
            {71, "Norm settings error", ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png",
             0},
            {72, "Host", ":/pixmaps/dialogs/generals/attention.png", 2},
            {73, "Analysis", ":/pixmaps/dialogs/generals/graphs/dialog_double_instances.png", 3},
            {74, "Analysis", ":/pixmaps/dialogs/generals/attention.png", 2},
            {75, "Analysis", ":/pixmaps/dialogs/generals/attention.png", 2},
            {76, "Save", ":/pixmaps/dialogs/generals/attention.png", 1},
            {77, "Analyzer needs update", ":/pixmaps/dialogs/generals/attention.png", 2},
            {78, "Warning", ":/pixmaps/dialogs/generals/attention.png", 1},
            {79, "Invalid measurement point configuration",
             ":/pixmaps/dialogs/generals/attention.png", 2},
            {80, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {81, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {82, "Warning", ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png", 2},
            {83, "Warning", ":/pixmaps/dialogs/generals/attention.png", 2},
            {84, "Warning", ":/pixmaps/dialogs/generals/attention.png", 2},
            {85, "Analyzer needs update", ":/pixmaps/dialogs/generals/attention.png", 0},
            {86, "Analyzer needs update", ":/pixmaps/dialogs/generals/attention.png", 0},
            {87, "Auto probes detection failed", ":/pixmaps/dialogs/generals/attention.png", 0},
            {88, "Error! Problem with erasing data.", ":/pixmaps/dialogs/generals/attention.png",
             0},
        };
        // A failed check leaves the function, so one run reports the first wrong row and the rows
        // after it stay unchecked.
        for (const Row& row : rows) {
            // The arguments are there to fill the texts. The lines are not compared here, as their
            // wording is checked in messages_data().
            const Message message = MessageCatalogue::message(row.id, {"1", "2"});
            // As a byte array the id can be joined with the actual value, and the result converts
            // to the C string that QVERIFY2 takes.
            const QByteArray id = QByteArray::number(row.id);
            // QVERIFY2 does not print the compared values by itself, so the text carries what the
            // catalogue returned. A wrong title for row 36 would be reported as "36: " followed by
            // that title.
            QVERIFY2(message.title == QLatin1String(row.title), id + ": " + message.title.toUtf8());
            QVERIFY2(message.icon == QLatin1String(row.icon), id + ": " + message.icon.toUtf8());
            QVERIFY2(message.buttons == row.buttons,
                     id + ": " + QByteArray::number(message.buttons));
        }
    }

    // The rows pick messages for the way their lines are built: fixed text, one argument used
    // twice, arguments as lines of their own, lists joined into a sentence, missing arguments and
    // escaped text.
    void messages_data()
    {
        // The values of a row have to follow in the order and with the types of these columns. A
        // plain literal fits a QString column because Qt Test stores it as a QString.
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("0") << 0 << QStringList() << "Settings"
                           << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 1
                           << QStringList{
                                  "Settings are not saved! Please confirm settings overwrite."};
        // The enlarged markup belongs to the middle line alone; the lines before and after it stay
        // plain.
        QTest::newRow("2 large line")
            << 2 << QStringList() << "Settings"
            << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 1
            << QStringList{"Please confirm settings write to analyzer.", kLarge.arg("Attention!"),
                           "Writing new settings will erase all data recorded on the memory card."};
        // One argument fills two places: "1000" appears both as the number selected and as the
        // number plotted.
        QTest::newRow("16 value twice")
            << 16 << QStringList{"1000"} << "Analysis"
            << ":/pixmaps/dialogs/analysis/moreselected.png" << 0
            << QStringList{"There are more than 1000 values selected. Plot will show the first "
                           "1000 values only."};
        // A missing argument becomes empty text and leaves no placeholder behind. The blanks on
        // both sides of it remain, which is why two spaces follow each other in the expected line.
        QTest::newRow("16 without argument")
            << 16 << QStringList() << "Analysis"
            << ":/pixmaps/dialogs/analysis/moreselected.png" << 0
            << QStringList{"There are more than  values selected. Plot will show the first  "
                           "values only."};
        // The empty string is an entry of its own. Dropping it would make two lines out of three
        // and close the gap in the dialog.
        QTest::newRow("29 empty line")
            << 29 << QStringList() << "Report according to standard" << kAttention << 2
            << QStringList{"Report generation failed!", "", "Not enough data."};
        // Here the arguments are not set into a sentence but follow the fixed lines one by one:
        // two fixed entries and two arguments make four lines.
        QTest::newRow("30 argument lines")
            << 30 << QStringList{"a", "b"} << "Report according to standard" << kAttention << 0
            << QStringList{"Report generation failed!", "", "a", "b"};
        // The first path goes into the second line and the copy's path into the third. The angle
        // brackets of the copy's name are escaped, while the catalogue's own bold heading keeps
        // its tags, so escaping applies to the argument and not to the finished line.
        QTest::newRow("94 a file and its copy, shown as text")
            << int(Message_UserFileKeptAside)
            << QStringList{"/home/u/analyzers.sdb", "/home/u/a<b>.sdb.broken-1"} << "Settings"
            << kAttention << 0
            << QStringList{"<b>Reading error!</b>",
                           "The file /home/u/analyzers.sdb could not be read, so the program goes "
                           "on with its defaults.",
                           "Its content is kept, unchanged, in /home/u/a&lt;b&gt;.sdb.broken-1."};
        // This message takes one path. Its first two lines equal those of the message before, and
        // the last line alone tells the user that no copy exists.
        QTest::newRow("95 a file left as it is")
            << int(Message_UserFileNotKeptAside) << QStringList{"/home/u/analyzers.sdb"}
            << "Settings" << kAttention << 0
            << QStringList{"<b>Reading error!</b>",
                           "The file /home/u/analyzers.sdb could not be read, so the program goes "
                           "on with its defaults.",
                           "It could not be kept aside either, so the program does not write over "
                           "it."};
        // The path stands on a line of its own after the fixed text, without a sentence around it.
        QTest::newRow("13 names the file")
            << int(Message_InvalidAnalysisFile) << QStringList{"/home/u/week.analysis"}
            << "Analysis" << kAttention << 2
            << QStringList{"<b>Reading error!</b>", "Selected file isn't a valid analysis file.",
                           "/home/u/week.analysis"};
        // Escaping also has to work for a path in the middle of a sentence. Unescaped, the
        // bracketed part of the name would be read as a tag by a rich text view and not be shown.
        QTest::newRow("96 a file not opened, shown as text")
            << int(Message_FileNotOpened) << QStringList{"/home/u/out<a1>.analysis"} << "Open"
            << kAttention << 0
            << QStringList{"<b>Reading error!</b>",
                           "The file /home/u/out&lt;a1&gt;.analysis could not be opened.",
                           "It does not exist, cannot be read or is no file that the program "
                           "opens."};
        // The expected format comes from the caller as the last line, after the fixed line that
        // announces it.
        QTest::newRow("45 argument lines")
            << 45 << QStringList{"4 digits"} << "Import"
            << ":/pixmaps/dialogs/generals/graphs/dialog_acces_deny.png" << 2
            << QStringList{"<b>Wrong PIN format!</b>", "The proper format is:", "4 digits"};
        // The last entry is a line break written as markup. It is catalogue text, so it must come
        // through unescaped, unlike the same characters in an argument.
        QTest::newRow("58 ends with an empty line")
            << 58 << QStringList() << "Warning" << kQuestion << 1
            << QStringList{"Are you sure you want to continue?", "<br>"};
        // The arguments are put between two fixed lines, so the closing sentence has to stay last
        // however many conflicts are passed: two conflicts give four lines.
        QTest::newRow("63 conflicts between the fixed lines")
            << 63 << QStringList{"zone A", "zone B"} << "There has been conflicts in billing zones"
            << kAttention << 2
            << QStringList{"Conflicts:", "zone A", "zone B", "The first match will be used."};
        // With an empty list the two fixed lines move together, and no blank entry marks the place
        // of the conflicts.
        QTest::newRow("63 without conflicts")
            << 63 << QStringList() << "There has been conflicts in billing zones" << kAttention << 2
            << QStringList{"Conflicts:", "The first match will be used."};
        // The first argument names the settings in the heading; those after it are the connections
        // that would fit. The blank at the end of the second line is part of the text and is
        // compared too.
        QTest::newRow("64 two arguments")
            << 64 << QStringList{"GSM", "USB"} << "Connection"
            << ":/pixmaps/dialogs/connection/connect_no.png" << 2
            << QStringList{"<b>Inadequate connection type to change GSM settings.</b>",
                           "The proper connections is: ", "USB"};
        // Three connections are joined into one line, with a comma between the earlier ones and
        // "or" before the last: USB, XR-9 or Wi-Fi.
        QTest::newRow("64 four arguments")
            << 64 << QStringList{"GSM", "USB", "XR-9", "Wi-Fi"} << "Connection"
            << ":/pixmaps/dialogs/connection/connect_no.png" << 2
            << QStringList{"<b>Inadequate connection type to change GSM settings.</b>",
                           "The proper connections is: ", "USB, XR-9 or Wi-Fi"};
        // Without arguments the heading keeps both blanks around the missing name, and the line
        // with the connections is left out, not added as an empty one.
        QTest::newRow("64 without arguments")
            << 64 << QStringList() << "Connection"
            << ":/pixmaps/dialogs/connection/connect_no.png" << 2
            << QStringList{"<b>Inadequate connection type to change  settings.</b>",
                           "The proper connections is: "};
        // The first argument is a switch and not a measurement point. With "0" the line about
        // sending new settings closes the message, and the point list starts at the second
        // argument, here point 1.
        QTest::newRow("71 settings to send")
            << 71 << QStringList{"0", "1"} << "Norm settings error"
            << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 0
            << QStringList{"Norm settings are missing for measurement point(s) 1.",
                           "<br>New analyzer settings must be sent before starting registration."};
        // With "1" as the switch the import sentence comes first and the line about sending
        // settings is absent. The remaining arguments, 1 and 3, are joined by "and".
        QTest::newRow("71 while importing")
            << 71 << QStringList{"1", "1", "3"} << "Norm settings error"
            << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 0
            << QStringList{"Unable to import data.<br>",
                           "Norm settings are missing for measurement point(s) 1 and 3."};
        // From three points on, commas separate the earlier ones and "and" stands before the last:
        // 1, 2 and 4. The connections of message 64 are joined in the same way, but with "or".
        QTest::newRow("71 three points")
            << 71 << QStringList{"0", "1", "2", "4"} << "Norm settings error"
            << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 0
            << QStringList{"Norm settings are missing for measurement point(s) 1, 2 and 4.",
                           "<br>New analyzer settings must be sent before starting registration."};
        // A missing switch gives the same text as "0". The list of points is then empty, so the
        // full stop directly follows the blank.
        QTest::newRow("71 without arguments")
            << 71 << QStringList() << "Norm settings error"
            << ":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png" << 0
            << QStringList{"Norm settings are missing for measurement point(s) .",
                           "<br>New analyzer settings must be sent before starting registration."};
        // The file name is the first line, and the fixed line after it starts with a blank that
        // the comparison expects.
        QTest::newRow("76 file name first")
            << 76 << QStringList{"report.pdf"} << "Save" << kAttention << 1
            << QStringList{"report.pdf", " already exists. Do you want to replace it?"};
        // The ampersand is escaped along with the brackets, and just once: the ampersands that the
        // escaping itself brings in are not escaped again.
        QTest::newRow("76 rich text is escaped")
            << 76 << QStringList{"<b>a&b</b>.pdf"} << "Save" << kAttention << 1
            << QStringList{"&lt;b&gt;a&amp;b&lt;/b&gt;.pdf",
                           " already exists. Do you want to replace it?"};
        // The one message in the table above with button set 3, whose buttons offer a choice
        // between two kinds of data.
        QTest::newRow("73 choice")
            << 73 << QStringList() << "Analysis"
            << ":/pixmaps/dialogs/generals/graphs/dialog_double_instances.png" << 3
            << QStringList{"Select the type of data:"};
        // The line break sits inside the enlarged span here, whereas the enlarged line of message
        // 2 has none.
        QTest::newRow("88 title of two texts")
            << 88 << QStringList() << "Error! Problem with erasing data." << kAttention << 0
            << QStringList{kLarge.arg("Attention!<br>"), "Problem with erasing data.",
                           "Please try again or make data backup and manually erase analyzer "
                           "memory from menu Analyzer -> Data Removal."};
    }
    void messages()
    {
        QFETCH(int, id);
        QFETCH(QStringList, arguments);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(int, buttons);
        QFETCH(QStringList, lines);
        const Message message = MessageCatalogue::message(id, arguments);
        QCOMPARE(message.title, title);
        QCOMPARE(message.icon, icon);
        QCOMPARE(message.buttons, buttons);
        // Comparing the lists covers the number and order of the lines as well as their text, so
        // an additional empty line fails too.
        QCOMPARE(message.lines, lines);
    }

    // The names the program asks by stand for the catalogue's messages of that meaning, among
    // them neighbours that are easily taken for each other.
    void namesStandForTheirMessages_data()
    {
        // The text is a fragment that tells the message from its neighbours; the whole wording is
        // not repeated here. A name that points to the wrong id then fails even if title and icon
        // are the same.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("settings written")
            << int(Message_SettingsWriteCompleted) << "Settings write completed successfully.";
        QTest::newRow("setting set")
            << int(Message_SettingSetCompleted) << "Setting set completed successfully.";
        QTest::newRow("setting failed")
            << int(Message_SettingSetFailed) << "Security setting set failure.";
        QTest::newRow("clock failed")
            << int(Message_ClockSetFailed) << "Date and time set failure.";
        QTest::newRow("memory not wholly allocated")
            << int(Message_MemoryNotWhollyAllocated) << "Give the free part of the card";
        QTest::newRow("no data selected") << int(Message_NoDataSelected) << "No data selected.";
        QTest::newRow("points hold no data")
            << int(Message_PointsHoldNoData) << "hold no recorded data.";
        QTest::newRow("port settings not sent")
            << int(Message_PortSettingsNotSent) << "The port settings were not sent.";
        QTest::newRow("PIN not stored")
            << int(Message_PinNotStored) << "its PIN could not be stored";
        // This row and the next differ in one word, "left" against "allocated", so the fragment
        // has to include it.
        QTest::newRow("no space left")
            << int(Message_NoDiskSpaceLeft) << "No disk space left for given point.";
        QTest::newRow("no space allocated")
            << int(Message_NoDiskSpaceAllocated) << "No disk space allocated for given point.";
        // Copying and viewing share the limit and most of the sentence. The verb at the start of
        // the fragment is what separates the two messages.
        QTest::newRow("copy too large")
            << int(Message_TooManyCellsToCopy) << "To copy more than 1.000.000 cells use";
        QTest::newRow("view too large")
            << int(Message_TooManyCellsToView) << "To view more than 1.000.000 cells use";
        QTest::newRow("import aborted") << int(Message_ImportAborted) << "Import aborted!";
        QTest::newRow("import data failed")
            << int(Message_ImportDataFailed) << "Import data failed!";
        QTest::newRow("import invalid data") << int(Message_ImportInvalidData) << "Invalid data";
        QTest::newRow("import obsolete format")
            << int(Message_ImportObsoleteFormat) << "Obslote version of data format";
        QTest::newRow("removed") << int(Message_DataRemoved) << "Data removed successfully.";
        QTest::newRow("formatted") << int(Message_CardFormatted) << "Card formated successfully.";
        QTest::newRow("no hard-drive space")
            << int(Message_NoSpaceOnHardDrive) << "Not enough space left on the hard drive.";
        QTest::newRow("card missing")
            << int(Message_CardMissing) << "SD card is missing or damaged.";
        // The general update message and the one for a requested window are close in meaning, so
        // each fragment takes in the end of the sentence, where the purpose is given.
        QTest::newRow("analyzer needs update")
            << int(Message_AnalyzerNeedsUpdate)
            << "Analyzer needs to be updated to newer version in order to use full functionality.";
        QTest::newRow("window needs update")
            << int(Message_WindowNeedsUpdate) << "in order to present requested window";
        QTest::newRow("no access point")
            << int(Message_NoWiFiAccessPoint) << "does not support WiFi Access Point mode.";
        QTest::newRow("disable Wi-Fi") << int(Message_DisableWiFi) << "<b>WiFi</b> module?";
        QTest::newRow("tariff conflicts") << int(Message_TariffConflicts) << "Conflicts:";
        QTest::newRow("norm settings missing")
            << int(Message_NormSettingsMissing) << "Norm settings are missing";
        QTest::newRow("erase problem") << int(Message_EraseProblem) << "Problem with erasing data.";
        QTest::newRow("import the analysis again")
            << int(Message_AnalysisFileImportAgain) << "Please import the recording again.";
        QTest::newRow("registered analyzers not saved")
            << int(Message_RegisteredAnalyzersNotSaved)
            << "The list of registered analyzers could not be saved";
    }
    void namesStandForTheirMessages()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        // No arguments are passed, so a fragment has to lie in the fixed text and must not run
        // across a place where an argument is filled in.
        const Message message = MessageCatalogue::message(id);
        // Joining with a blank lets a fragment be found even if it runs over the end of a line. On
        // failure the whole text is printed, which shows which message the name led to.
        QVERIFY2(message.lines.join(QLatin1Char(' ')).contains(text),
                 qPrintable(message.lines.join(QLatin1Char(' '))));
    }

    // Asks through the program's own function instead of by id. The title stays empty if no dialog
    // reaches the runner, so the comparison at the end covers that case as well.
    void analyzerNeedsUpdate()
    {
        QString title;
        // The title is read inside the runner, while the dialog is at hand. Returning 1 without
        // calling exec() keeps the test from waiting for a click.
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            title = dialog.windowTitle();
            return 1;
        });
        showAnalyzerNeedsUpdate();
        // The lambda refers to the local title, so it is removed before the comparison, which
        // would leave the function on failure. This class has no cleanup() that would do it
        // afterwards.
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        QCOMPARE(title, QStringLiteral("Analyzer needs update"));
    }

    void dialogShowsTheFilledMessage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("buttons");
        // Position of the button to click, counted from 0 in the order of the button texts.
        QTest::addColumn<int>("pressed");
        // What exec() of the factory has to return after that click.
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << 1 << QStringList{"OK"} << 0 << 1;
        QTest::newRow("OK, Cancel: OK") << 76 << QStringList{"OK", "Cancel"} << 0 << 1;
        QTest::newRow("OK, Cancel: Cancel") << 76 << QStringList{"OK", "Cancel"} << 1 << 0;
        // Close returns 1 just as OK does, so the result does not tell these two apart.
        QTest::newRow("Close") << 20 << QStringList{"Close"} << 0 << 1;
        // In this set 0 stands for Screenshots and Cancel gives 2. Code that takes 0 for a
        // refusal, as with OK and Cancel, would misread this dialog.
        QTest::newRow("choice: Recordings")
            << 73 << QStringList{"Recordings", "Screenshots", "Cancel"} << 0 << 1;
        QTest::newRow("choice: Screenshots")
            << 73 << QStringList{"Recordings", "Screenshots", "Cancel"} << 1 << 0;
        QTest::newRow("choice: Cancel")
            << 73 << QStringList{"Recordings", "Screenshots", "Cancel"} << 2 << 2;
    }
    void dialogShowsTheFilledMessage()
    {
        QFETCH(int, id);
        QFETCH(QStringList, buttons);
        QFETCH(int, pressed);
        QFETCH(int, result);
        QString html;
        QStringList shown;
        // Unlike the runners that just return a number, this one really runs the dialog, so the
        // click passes through the button and the dialog's own result.
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            // Text and buttons are copied out here because the checks take place after the factory
            // has returned.
            html = dialog.html();
            shown = dialog.buttonTexts();
            // exec() blocks until the dialog ends, so the click has to be queued beforehand and is
            // delivered by the dialog's event loop. With the dialog as context, the call is
            // dropped if the dialog is destroyed first.
            QTimer::singleShot(0, &dialog, [&dialog, pressed] {
                // The index follows the order in which findChildren() lists the buttons, so that
                // order has to agree with the button texts. at() needs a valid index: 0 to 2 for
                // the choice, 0 alone for a single button.
                dialog.findChildren<QAbstractButton*>().at(pressed)->click();
            });
            return dialog.exec();
        });
        // The one argument is the file name of message 76, and the other rows are given it as
        // well.
        QCOMPARE(Vtl15CagDialogFactory::exec(id, {QStringLiteral("x.pdf")}), result);
        Vtl15CagDialogFactory::setDialogRunner(Vtl15CagDialogFactory::DialogRunner());
        QCOMPARE(shown, buttons);
        // Built with the same id and argument as the dialog, so its lines are the ones the dialog
        // should show.
        const Message message = MessageCatalogue::message(id, {QStringLiteral("x.pdf")});
        // Line breaks join the lines and one more follows the last. For 76 that is x.pdf, a break,
        // the question and a break; the HTML around this part is left open.
        QVERIFY(html.contains(message.lines.join(QStringLiteral("<br>")) + QStringLiteral("<br>")));
        // The picture is looked for by its resource path in the HTML, so this does not show that
        // it was drawn.
        QVERIFY(html.contains(message.icon));
    }
};

VTL_TEST_MAIN(TstMessageCatalogue)
#include "tst_messagecatalogue.moc"
