/*
 * Checks a store that holds a text and a flag under each string key. Tests fill it with setItem()
 * and read it back with text() and flag(), while keys() shows which entries exist, and so whether
 * a lookup or a second write has added one.
 */
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CmgAnalyzerAdditionalInfo : public QObject
{
    Q_OBJECT

private slots:
    void absentKeysReadAsTheEmptyEntry()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("port"), QStringLiteral("4001"), true);
        // isNull() is stricter than isEmpty(): an absent key has to give a null string and not
        // merely one without characters.
        QVERIFY(info.text(QStringLiteral("gsmModemState")).isNull());
        QVERIFY(!info.flag(QStringLiteral("gsmModemState")));
        // A lookup adds nothing.
        QCOMPARE(info.keys(), QStringList{QStringLiteral("port")});
    }

    void setItemReplacesTextAndFlag()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        info.setItem(QStringLiteral("port"), QStringLiteral("4001"), true);
        info.setItem(QStringLiteral("port"), QStringLiteral("4002"), false);
        // The second write goes to the same entry, so the key is listed once.
        QCOMPARE(info.keys(), QStringList{QStringLiteral("port")});
        QCOMPARE(info.text(QStringLiteral("port")), QStringLiteral("4002"));
        QVERIFY(!info.flag(QStringLiteral("port")));
    }

    void keysInStringOrderAndCopiesApart()
    {
        Vtl15CmgAnalyzerAdditionalInfo info;
        // An entry with a null text is still listed by keys(). From text() and flag() alone it
        // could not be told from an absent key.
        info.setItem(QStringLiteral("port"), QString(), false);
        info.setItem(QStringLiteral("gsmModemState"), QStringLiteral("2"), true);
        info.setItem(QStringLiteral("Zeta"), QStringLiteral("z"), false);
        // Upper case sorts before lower case in the toolkit's string ordering.
        const QStringList expected = {QStringLiteral("Zeta"), QStringLiteral("gsmModemState"),
                                      QStringLiteral("port")};
        QCOMPARE(info.keys(), expected);

        Vtl15CmgAnalyzerAdditionalInfo copy(info);
        copy.setItem(QStringLiteral("port"), QStringLiteral("5000"), true);
        // The write to the copy must not reach the original, whose text stays null.
        QVERIFY(info.text(QStringLiteral("port")).isNull());
        QCOMPARE(copy.text(QStringLiteral("port")), QStringLiteral("5000"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgAnalyzerAdditionalInfo)
#include "tst_vtl15cmganalyzeradditionalinfo.moc"
