/*
 * Covers three related parts: the display settings of one waveform, the registry that holds such
 * settings per live-mode variant, and the names of those variants. Setters signal when a value
 * really changes, while equality looks at a subset of the fields. The registry finds an entry by
 * variant name and by the full value type with averaging and unit, and a later entry with the same
 * key replaces the earlier one.
 */
#include "Vtl15CpcWaveformConfiguration.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15LiveModeVariant.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Keys made here differ in the channel alone; averaging and unit are fixed.
Vtl15CmgValueTypeWithUnit key(quint8 channel)
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(0, channel, 131), undefinedAveraging, 0);
}

// A Qt message handler is a plain function without captures, so its count has to live outside the
// test object.
int s_warnings = 0;

// While installed, this handler prints nothing: warnings are counted and all other messages are
// dropped.
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++s_warnings;
}

} // namespace

// Waveform information, its registry and the live-mode variant names.
class TstVtl15CpcWaveformInfo : public QObject
{
    Q_OBJECT

private slots:
    void settersSignalOnlyOnChange()
    {
        // The two numbers are line style and line width, in that order. The second colour is no
        // constructor argument; it starts black.
        Vtl15CpcWaveformInfo info(key(0), true, QColor(Qt::blue), 1, 0, QString());
        QCOMPARE(info.secondColor(), QColor(Qt::black));
        QCOMPARE(info.lineStyle(), 1);
        QCOMPARE(info.lineWidth(), 0);
        QSignalSpy spy(&info, &Vtl15CpcWaveformInfo::signalChanged);
        info.setVisible(true);
        info.setColor(QColor(Qt::blue));
        info.setName(QString());
        QCOMPARE(spy.count(), 0);
        info.setVisible(false);
        info.setColor(QColor(Qt::red));
        info.setName(QStringLiteral("U L1"));
        info.setSecondColor(QColor(Qt::gray));
        info.setLineWidth(2);
        info.setLineStyle(2);
        // Six setters with new values give exactly one signal each, and the three equal values
        // before them gave none.
        QCOMPARE(spy.count(), 6);
        QCOMPARE(info.displayName(), QStringLiteral("U L1"));
        // range() is the bare value type, without the averaging and unit of the key.
        QCOMPARE(info.range(), key(0).valueType());
    }

    void equalityLeavesOutVisibilityAndName_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("equal");
        QTest::newRow("nothing changed") << 0 << true;
        QTest::newRow("visibility") << 1 << true;
        QTest::newRow("name") << 2 << true;
        QTest::newRow("line style") << 3 << true;
        QTest::newRow("colour") << 4 << false;
        QTest::newRow("second colour") << 5 << false;
        QTest::newRow("line width") << 6 << false;
        QTest::newRow("value type") << 7 << false;
    }

    // Two entries are equal when value type, colour, second colour and line width agree.
    void equalityLeavesOutVisibilityAndName()
    {
        QFETCH(int, field);
        QFETCH(bool, equal);
        const Vtl15CpcWaveformInfo a(key(0), true, QColor(Qt::blue), 1, 1, QStringLiteral("a"));
        // The value type is chosen at construction, so field 7 has no case in the switch below and
        // shares the default with field 0.
        Vtl15CpcWaveformInfo b(field == 7 ? key(1) : key(0), true, QColor(Qt::blue), 1, 1,
                               QStringLiteral("a"));
        switch (field) {
        case 1: b.setVisible(false); break;
        case 2: b.setName(QStringLiteral("b")); break;
        // A different line style still leaves the entries equal, whereas the line width in case 6
        // does not.
        case 3: b.setLineStyle(2); break;
        case 4: b.setColor(QColor(Qt::red)); break;
        case 5: b.setSecondColor(QColor(Qt::gray)); break;
        case 6: b.setLineWidth(3); break;
        default: break;
        }
        QCOMPARE(a == b, equal);
        QCOMPARE(a != b, !equal);
        // Swapping the operands must not change the result.
        QCOMPARE(b == a, equal);
    }

    void emptyNameShowsTheValueTypeName()
    {
        Vtl15CpcWaveformInfo info(key(0), true, QColor(Qt::blue), 1, 1, QString());
        QVERIFY(!info.displayName().isEmpty());
    }

    void registryReplacesBySeriesKey()
    {
        Vtl15CpcWaveformConfiguration configuration;
        const QString variant = liveModeVariantName(LiveModeVariant_Timeplot);
        // An unregistered key yields a null pointer and not a default entry, so callers have to
        // test for it.
        QVERIFY(configuration.waveformInfo(variant, key(0)).isNull());
        auto first = QSharedPointer<Vtl15CpcWaveformInfo>::create(key(0), true, QColor(Qt::blue), 1,
                                                                  1, QString());
        auto second = QSharedPointer<Vtl15CpcWaveformInfo>::create(key(1), true, QColor(Qt::red), 1,
                                                                   1, QString());
        // Same key as the first entry but another colour and another object, so the lookup can
        // tell which of the two is held.
        auto replacement = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            key(0), true, QColor(Qt::green), 1, 1, QString());
        configuration.registerWaveformInfo(variant, first);
        configuration.registerWaveformInfo(variant, second);
        // A null entry is ignored; it neither counts in the size below nor disturbs the entries
        // already there.
        configuration.registerWaveformInfo(variant, QSharedPointer<Vtl15CpcWaveformInfo>());
        QCOMPARE(configuration.waveformInfo(variant, key(1)), second);
        configuration.registerWaveformInfo(variant, replacement);
        // Shared pointers compare by address, so this proves the new object itself is returned.
        QCOMPARE(configuration.waveformInfo(variant, key(0)), replacement);
        // Four calls leave two entries: the null one was skipped and the replacement took the
        // place of the first.
        QCOMPARE(configuration.waveformInfos(variant).size(), 2);
        // Another variant holds its own entries.
        QVERIFY(configuration.waveformInfo(liveModeVariantName(LiveModeVariant_Waveforms), key(0))
                    .isNull());
        // The unit is part of the key.
        QVERIFY(
            configuration
                .waveformInfo(variant,
                              Vtl15CmgValueTypeWithUnit(key(0).valueType(), undefinedAveraging, 7))
                .isNull());
    }

    void variantNames_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("name");
        // Plain numbers are used instead of the enumerators, so that renumbering a variant makes a
        // row fail.
        QTest::newRow("0") << 0 << "Vtl15::LiveModeVariant_Waveforms";
        QTest::newRow("1") << 1 << "Vtl15::LiveModeVariant_Timeplot";
        QTest::newRow("2") << 2 << "Vtl15::LiveModeVariant_Measurements";
        QTest::newRow("3") << 3 << "Vtl15::LiveModeVariant_Phasor";
        QTest::newRow("4") << 4 << "Vtl15::LiveModeVariant_Harmonics";
        QTest::newRow("5") << 5 << "Vtl15::LiveModeVariant_Interharmonics";
    }

    void variantNames()
    {
        QFETCH(int, variant);
        QFETCH(QString, name);
        // The counter is static and outlives a row, so each row starts it afresh.
        s_warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
        const QString text = liveModeVariantName(variant);
        // The previous handler goes back before any QCOMPARE. A failed comparison returns from the
        // function at once and would otherwise leave the counting handler installed for later
        // tests.
        qInstallMessageHandler(previous);
        QCOMPARE(text, name);
        // A known variant logs nothing.
        QCOMPARE(s_warnings, 0);
    }

    void unknownVariants()
    {
        // 6 and -1 are the values next to the known range 0 to 5. The number appears in the
        // warning and in the returned text.
        QTest::ignoreMessage(QtWarningMsg, "unknown livemode variant identifier: 6");
        QCOMPARE(liveModeVariantName(6), QStringLiteral("??? [6]"));
        QTest::ignoreMessage(QtWarningMsg, "unknown livemode variant identifier: -1");
        QCOMPARE(liveModeVariantName(-1), QStringLiteral("??? [-1]"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpcWaveformInfo)
#include "tst_vtl15cpcwaveforminfo.moc"
