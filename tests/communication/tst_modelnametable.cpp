/*
 * Checks a two-way lookup between numbers and names, and the question of local time, which can be
 * asked by number or by name. The two directions treat a miss differently: a name without an entry
 * gives number 18, the entry UNKNOWN_ANALYZER, while a number without an entry throws. The
 * local-time question answers false for both and does not throw.
 */
#include "VtlTest.h"
#include "modelNameTable.h"

#include <stdexcept>

using OqtCommunication::modelNameTable;

class TstModelNameTable : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("localTime");
        QTest::newRow("0") << 0 << "OQT-R18" << true;
        QTest::newRow("1") << 1 << "OQT-R18p" << false;
        QTest::newRow("2") << 2 << "OQT-R26" << true;
        QTest::newRow("5") << 5 << "OQT-R35" << false;
        QTest::newRow("6") << 6 << "OQT-R35b" << false;
        QTest::newRow("7") << 7 << "OQT-R35m" << false;
        QTest::newRow("8") << 8 << "OQT-R43" << false;
        QTest::newRow("9") << 9 << "OQT-R57" << true;
        QTest::newRow("10") << 10 << "OQT-R64" << false;
        QTest::newRow("11") << 11 << "OQT-R69" << false;
        QTest::newRow("12") << 12 << "OQT-R69p" << false;
        QTest::newRow("13") << 13 << "OQT-R82" << false;
        QTest::newRow("14") << 14 << "DVX-R91" << false;
        QTest::newRow("15") << 15 << "DVX-R91ps" << false;
        QTest::newRow("16") << 16 << "HQZ-R57" << true;
        QTest::newRow("17") << 17 << "JMV-R91" << false;
        QTest::newRow("18") << 18 << "UNKNOWN_ANALYZER" << false;
    }

    void names()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(bool, localTime);
        const modelNameTable table;
        const std::string text = name.toStdString();
        QCOMPARE(QString::fromStdString(table.modelNameOfId(id)), name);
        QCOMPARE(table.modelIdOfName(text), id);
        // A static call, so the number form needs no table object.
        QCOMPARE(modelNameTable::modelIdRecordsLocalTime(id), localTime);
        QCOMPARE(table.isLocalTimeModelName(text), localTime);
    }

    void unknownNames_data()
    {
        QTest::addColumn<QString>("name");
        // The rows other than the empty one come close to OQT-R57, number 9, which does record
        // local time. A loose match would thus fail both checks of the test.
        QTest::newRow("other case") << "oqt-r57";
        QTest::newRow("empty") << "";
        QTest::newRow("prefix") << "OQT-R5";
        QTest::newRow("trailing space") << "OQT-R57 ";
    }

    void unknownNames()
    {
        QFETCH(QString, name);
        const modelNameTable table;
        QCOMPARE(table.modelIdOfName(name.toStdString()), 18);
        QVERIFY(!table.isLocalTimeModelName(name.toStdString()));
    }

    void numbersWithoutEntry_data()
    {
        QTest::addColumn<int>("id");
        // 3 and 4 are gaps in the numbering, 19 and -1 lie just outside its ends.
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
        QTest::newRow("19") << 19;
        QTest::newRow("-1") << -1;
    }

    void numbersWithoutEntry()
    {
        QFETCH(int, id);
        const modelNameTable table;
        try {
            table.modelNameOfId(id);
            QFAIL("a number without an entry gave a name");
        } catch (const std::out_of_range& error) {
            // The wording of libstdc++ for a failed std::map::at; another standard library words
            // it differently.
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("map::at"));
        }
        QVERIFY(!modelNameTable::modelIdRecordsLocalTime(id));
    }
};

VTL_TEST_MAIN_CORE(TstModelNameTable)
#include "tst_modelnametable.moc"
