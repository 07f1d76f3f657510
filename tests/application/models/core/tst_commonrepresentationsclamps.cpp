/*
 * Checks the table that links clamp codes of one byte to their texts, and the functions that go
 * back from a text to a code. Each code has a display name, a code name, a label and a short name,
 * and codes without one of them answer with an empty text or "---". Two parsers read names back
 * and accept different sets of them, with 0 as the answer to anything unknown. The last tests run
 * over the code range to tie validity, names and parsing together, so a new clamp code needs
 * changes in several of the tables below.
 */
#include "CommonRepresentationsClamps.h"
#include "VtlTest.h"

using namespace CommonRepresentations;

namespace {

// The clamp functions return std::string, while the columns hold QString; QTEST needs the same
// type on both sides.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class TstCommonRepresentationsClamps : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shortName");
        // Without a catalogue gettext answers the untranslated "None" and "Auto".
        QTest::newRow("none") << 0 << "None"
                              << "None"
                              << "None"
                              << "None";
        // One code can stand for several clamps. The display name lists all three, the code name
        // uses the first, and the label puts an x in place of the number.
        QTest::newRow("V-16") << 1 << "V-16(A), V-27(A), V-38(A)"
                              << "V-16"
                              << "V-x(A)"
                              << "V16";
        QTest::newRow("K-45") << 5 << "K-45(A)"
                              << "K-45"
                              << "K-45(A)"
                              << "K45";
        // A code with a display name need not have the other texts. It is still valid, as
        // validCodes shows, but it cannot be found through a code name.
        QTest::newRow("WQ-x") << 6 << "WQ-x"
                              << "---"
                              << "---"
                              << "---";
        // The label of this code, "V-xA6", is also the code name of code 24. A label therefore
        // does not identify a code and must not be stored in place of the code name.
        QTest::newRow("V-x6") << 8 << "V-16A6, V-27A6, V-38A6"
                              << "V-x6"
                              << "V-xA6"
                              << "Vx6";
        QTest::newRow("KPS400A") << 11 << "K-PS 400A"
                                 << "K-PS 400A"
                                 << "K-PS 400A"
                                 << "KPS400A";
        // Codes 12 to 15 are not defined. The rows for 12 and 15 check both edges of the gap,
        // where the display name is empty and the other texts are dashes.
        QTest::newRow("gap 12") << 12 << ""
                                << "---"
                                << "---"
                                << "---";
        QTest::newRow("gap 15") << 15 << ""
                                << "---"
                                << "---"
                                << "---";
        // The display name differs from the other three in its spelling, and only "AUTO" is read
        // back; "Auto" parses to 0.
        QTest::newRow("auto") << 16 << "Auto"
                              << "AUTO"
                              << "AUTO"
                              << "AUTO";
        // Codes 17 to 25 are the counterparts of 1 to 9, each 16 higher: K-23 is 3 and K-23A is
        // 19. None of them has a short name.
        QTest::newRow("V-16A") << 17 << "V-16A, V-27A, V-38A"
                               << "V-16A"
                               << "V-xA"
                               << "---";
        QTest::newRow("WQX-xA") << 23 << "WQX-xA"
                                << "---"
                                << "---"
                                << "---";
        QTest::newRow("V-xA1") << 25 << "V-16A1A, V-27A1A, V-38A1A"
                               << "V-xA1"
                               << "V-xA1"
                               << "---";
        // The rest of the table, so that no code of it goes missing.
        QTest::newRow("K-12") << 2 << "K-12(A)"
                              << "K-12"
                              << "K-12(A)"
                              << "K12";
        QTest::newRow("K-23") << 3 << "K-23(A)"
                              << "K-23"
                              << "K-23(A)"
                              << "K23";
        QTest::newRow("K-34") << 4 << "K-34(A)"
                              << "K-34"
                              << "K-34(A)"
                              << "K34";
        QTest::newRow("WQX-x") << 7 << "WQX-x"
                               << "---"
                               << "---"
                               << "---";
        QTest::newRow("V-x1") << 9 << "V-16A1, V-27A1, V-38A1"
                              << "V-x1"
                              << "V-xA1"
                              << "Vx1";
        QTest::newRow("KPS40A") << 10 << "K-PS 40A"
                                << "K-PS 40A"
                                << "K-PS 40A"
                                << "KPS40A";
        QTest::newRow("K-12A") << 18 << "K-12A"
                               << "K-12A"
                               << "K-12A"
                               << "---";
        QTest::newRow("K-23A") << 19 << "K-23A"
                               << "K-23A"
                               << "K-23A"
                               << "---";
        QTest::newRow("K-34A") << 20 << "K-34A"
                               << "K-34A"
                               << "K-34A"
                               << "---";
        QTest::newRow("K-45A") << 21 << "K-45A"
                               << "K-45A"
                               << "K-45A"
                               << "---";
        QTest::newRow("WQ-xA") << 22 << "WQ-xA"
                               << "---"
                               << "---"
                               << "---";
        QTest::newRow("V-xA6") << 24 << "V-16A6A, V-27A6A, V-38A6A"
                               << "V-xA6"
                               << "V-xA6"
                               << "---";
        // Codes 10 and 11 have no counterpart 16 higher, so 26 is the first undefined code after
        // the table and 254 the last before "not set".
        QTest::newRow("26") << 26 << ""
                            << "---"
                            << "---"
                            << "---";
        QTest::newRow("254") << 254 << ""
                             << "---"
                             << "---"
                             << "---";
        // The value 255 shows the same display name as code 0 but has no code name, so the two can
        // only be told apart by the code or the other texts.
        QTest::newRow("not set") << 255 << "None"
                                 << "---"
                                 << "---"
                                 << "---";
    }

    void texts()
    {
        QFETCH(int, code);
        // The column holds an int because a byte would be printed as a character; the functions
        // take the byte.
        const auto byte = static_cast<unsigned char>(code);
        QTEST(q(clampDisplayName(byte)), "displayName");
        QTEST(q(clampCodeName(byte)), "codeName");
        QTEST(q(clampLabel(byte)), "label");
        QTEST(q(clampShortName(byte)), "shortName");
    }

    void fromName_data()
    {
        // The same text goes to both parsers. The first reads short names and some code names, the
        // second code names only. A result of 0 means either "None" or a text that was not
        // recognised, so callers cannot tell these apart.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fromName");
        QTest::addColumn<int>("fromCodeName");
        QTest::newRow("None") << QByteArray("None") << 0 << 0;
        QTest::newRow("short V16") << QByteArray("V16") << 1 << 0;
        // The code names of 1 to 5, 8 and 9 are accepted by both parsers.
        QTest::newRow("code V-16") << QByteArray("V-16") << 1 << 1;
        QTest::newRow("code V-x1") << QByteArray("V-x1") << 9 << 9;
        QTest::newRow("short Vx1") << QByteArray("Vx1") << 9 << 0;
        QTest::newRow("short KPS40A") << QByteArray("KPS40A") << 10 << 0;
        // For the two K-PS clamps the parsers split: the short name is read only by the first and
        // the code name only by the second.
        QTest::newRow("code K-PS 40A") << QByteArray("K-PS 40A") << 0 << 10;
        QTest::newRow("AUTO") << QByteArray("AUTO") << 16 << 16;
        // The names of codes 17 to 25 are unknown to the first parser, which answers 0 and not the
        // related lower code: "V-16A" does not become 1.
        QTest::newRow("twin V-16A") << QByteArray("V-16A") << 0 << 17;
        QTest::newRow("twin V-xA6") << QByteArray("V-xA6") << 0 << 24;
        QTest::newRow("twin V-xA1") << QByteArray("V-xA1") << 0 << 25;
        QTest::newRow("short K12") << QByteArray("K12") << 2 << 0;
        QTest::newRow("code K-12") << QByteArray("K-12") << 2 << 2;
        QTest::newRow("short K23") << QByteArray("K23") << 3 << 0;
        QTest::newRow("code K-23") << QByteArray("K-23") << 3 << 3;
        QTest::newRow("short K34") << QByteArray("K34") << 4 << 0;
        QTest::newRow("code K-34") << QByteArray("K-34") << 4 << 4;
        QTest::newRow("short K45") << QByteArray("K45") << 5 << 0;
        QTest::newRow("code K-45") << QByteArray("K-45") << 5 << 5;
        QTest::newRow("short Vx6") << QByteArray("Vx6") << 8 << 0;
        QTest::newRow("code V-x6") << QByteArray("V-x6") << 8 << 8;
        QTest::newRow("short KPS400A") << QByteArray("KPS400A") << 11 << 0;
        QTest::newRow("code K-PS 400A") << QByteArray("K-PS 400A") << 0 << 11;
        QTest::newRow("twin K-12A") << QByteArray("K-12A") << 0 << 18;
        QTest::newRow("twin K-23A") << QByteArray("K-23A") << 0 << 19;
        QTest::newRow("twin K-34A") << QByteArray("K-34A") << 0 << 20;
        QTest::newRow("twin K-45A") << QByteArray("K-45A") << 0 << 21;
        // Both parsers compare the text exactly. Other case, a display name, a label or a trailing
        // blank gives 0.
        QTest::newRow("lower case") << QByteArray("v-16a") << 0 << 0;
        QTest::newRow("lower case auto") << QByteArray("auto") << 0 << 0;
        QTest::newRow("display name") << QByteArray("Auto") << 0 << 0;
        QTest::newRow("label") << QByteArray("V-x(A)") << 0 << 0;
        QTest::newRow("trailing blank") << QByteArray("V16 ") << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        QTest::newRow("dashes") << QByteArray("---") << 0 << 0;
        // The length 5 is given because the constructor would otherwise stop at the zero byte. The
        // text starts with the valid "V16", so a parser that reads only up to the zero would
        // wrongly return 1.
        QTest::newRow("embedded zero") << QByteArray("V16\0x", 5) << 0 << 0;
        QTest::newRow("prefix before zero") << QByteArray("AUTO\0", 5) << 0 << 0;
    }

    void fromName()
    {
        QFETCH(QByteArray, text);
        // The string is built from pointer and length to keep embedded zero bytes. From the
        // pointer alone the two last rows would shrink to valid names.
        const std::string input(text.constData(), static_cast<size_t>(text.size()));
        QTEST(int(clampFromName(input)), "fromName");
        QTEST(int(clampFromCodeName(input)), "fromCodeName");
    }

    void validCodes()
    {
        QList<int> valid;
        // The counter is an int, since an unsigned char would wrap from 255 to 0 and the loop
        // would never end.
        for (int code = 0; code <= 255; ++code) {
            const auto byte = static_cast<unsigned char>(code);
            // An invalid code is replaced by 0, so 12 becomes 0 while 255 stays 255. Both the byte
            // and the enum version must follow this rule.
            const int expected = isValidClamp(byte) ? code : 0;
            QCOMPARE(int(validClamp(byte)), expected);
            QCOMPARE(int(validClampCode(static_cast<ClampType>(byte))), expected);
            if (isValidClamp(byte))
                valid << code;
        }
        // The list is written out so that a change to isValidClamp shows, as the loop only
        // compares the functions with each other. It includes 6, 7, 22 and 23, which have no code
        // name.
        QCOMPARE(valid, (QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 255}));
    }

    void everyCodeNameParsesBackToItsCode()
    {
        for (int code = 0; code <= 25; ++code) {
            const std::string name = clampCodeName(static_cast<unsigned char>(code));
            // Codes without a code name share these dashes, which parse to 0, so they cannot make
            // the way back. Of the 26 codes, 18 remain, and two of them with the same name would
            // fail here.
            if (name == "---")
                continue;
            QCOMPARE(int(clampFromCodeName(name)), code);
        }
    }
};

VTL_TEST_MAIN_CORE(TstCommonRepresentationsClamps)
#include "tst_commonrepresentationsclamps.moc"
