/*
 * Checks the display names of mains types against a table keyed by mains number, analyzer type and
 * a DC flag, then checks that the names go through translation. Analyzer types 9 and 16 get their
 * own wording for several numbers, while the other types tested share a second wording. The
 * translation test installs a translator that prefixes what it is asked for, so the returned name
 * shows the looked-up key. That translator is process-wide state and has to be gone again before
 * other tests read plain names.
 */
#include "Vtl15CegMainNamer.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>

using Vtl15::Vtl15CegMainNamer;

namespace {

// Translates the mains names of its context by adding a prefix, to show which key was looked up.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        // A null result means no translation here, and Qt then falls back to the source text, so
        // other contexts stay unchanged.
        if (QByteArray(context) != "Vtl15::Vtl15CegMainNamer")
            return QString();
        // Source text is read as UTF-8, as one key holds a character outside ASCII.
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
};

} // namespace

class TstVtl15CegMainNamer : public QObject
{
    Q_OBJECT

private slots:
    // The DC flag turns mains 1 on type 16 from 1-phase into DC and mains 2 on type 9 from
    // Split-phase into DC + M; on type 5 the same two numbers keep an AC name with the flag set.
    void names_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("analyzer");
        QTest::addColumn<bool>("dc");
        QTest::addColumn<QString>("name");

        QTest::newRow("6 on R57") << 6 << 9 << false << "2-elements";
        QTest::newRow("6 on another") << 6 << 5 << false << "3-phase 3-wire Delta (Aron)";
        QTest::newRow("1 DC on HQZ-R57") << 1 << 16 << true << "DC";
        QTest::newRow("1 on HQZ-R57") << 1 << 16 << false << "1-phase";
        QTest::newRow("1 DC on another") << 1 << 5 << true << "1-phase with N";
        QTest::newRow("2 DC on R57") << 2 << 9 << true << "DC + M";
        QTest::newRow("2 on R57") << 2 << 9 << false << "Split-phase";
        QTest::newRow("2 DC on another") << 2 << 5 << true << "Split-phase";
        QTest::newRow("3 DC on R57") << 3 << 9 << true << "3-phase 4-wire";
        QTest::newRow("3 on another") << 3 << 5 << false << "3-phase 4-wire Wye";
        QTest::newRow("4 on R57") << 4 << 9 << false << "3-phase 3-wire";
        QTest::newRow("4 on another") << 4 << 5 << false << "3-phase 3-wire Delta";
        QTest::newRow("5 on R57") << 5 << 9 << false << "3-phase 3-wire Wye";
        QTest::newRow("7 on R57") << 7 << 16 << false << "3-phase 3-wire Aron";
        QTest::newRow("7 on another") << 7 << 0 << false << "3-phase 3-wire Wye (Aron)";
        QTest::newRow("8") << 8 << 5 << false << QString::fromUtf8("2\xc2\xbd element (no V L2)");
        QTest::newRow("9") << 9 << 9 << false << "3-phase open delta";
        QTest::newRow("10") << 10 << 5 << false << "Transducers: 3-phase 4-wire";
        QTest::newRow("11") << 11 << 9 << false << "Transducers: 3-phase 3-wire";
        QTest::newRow("12") << 12 << 5 << false << "Transducers: 3-phase (2 PT's, 2-elements)";
        // Named mains run from 1 to 12; 0, 13 and -1 lie outside and give an empty name instead of
        // failing.
        QTest::newRow("0") << 0 << 5 << false << "";
        QTest::newRow("13") << 13 << 5 << false << "";
        QTest::newRow("13 on R57") << 13 << 9 << true << "";
        QTest::newRow("-1") << -1 << 5 << false << "";
        // Only types 9 and 16 take the R57 names; their neighbours take the others'.
        QTest::newRow("1 DC on type 8") << 1 << 8 << true << "1-phase with N";
        QTest::newRow("6 on type 10") << 6 << 10 << false << "3-phase 3-wire Delta (Aron)";
        QTest::newRow("6 on type 15") << 6 << 15 << false << "3-phase 3-wire Delta (Aron)";
        QTest::newRow("2 DC on type 17") << 2 << 17 << true << "Split-phase";
        QTest::newRow("6 on HQZ-R57") << 6 << 16 << false << "2-elements";
    }

    void names()
    {
        QFETCH(int, mains);
        QFETCH(int, analyzer);
        QFETCH(bool, dc);
        QFETCH(QString, name);

        const Vtl15CegMainNamer namer;
        QCOMPARE(namer.name(mains, analyzer, dc), name);
    }

    void namesAreTranslatedByTheirKeys()
    {
        MarkingTranslator translator;
        // The names are fetched while the translator is installed and compared after its removal:
        // a failing QCOMPARE returns at once and would skip a removal placed after it.
        QCoreApplication::installTranslator(&translator);
        const Vtl15CegMainNamer namer;
        const QString dc = namer.name(1, 9, true);
        const QString half = namer.name(8, 5, false);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(dc, QString("T:DC"));
        QCOMPARE(half, QString::fromUtf8("T:2\xc2\xbd element (no V L2)"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegMainNamer)
#include "tst_vtl15cegmainnamer.moc"
