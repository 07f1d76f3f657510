#include "Vtl15CmsR35ConfigurationFlags.h"
#include "Vtl15CssR35msConfigurationFlags_Entire.h"
#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Writes the flags with the codec of one word layout, compares the word with hex and reads it
// back into flags whose THD method starts at 0, which must equal the flags written.
template <typename Codec>
void writesAndReadsBack(const Vtl15CmsR35ConfigurationFlags& flags, const QByteArray& hex)
{
    Vtl15CmsR35ConfigurationFlags copy = flags;
    QByteArray out;
    QCOMPARE(Codec(&copy).serialize(out), Status_Ok);
    QCOMPARE(out.toHex(), hex);
    Vtl15CmsR35ConfigurationFlags read;
    read.setMethodThd(0);
    QCOMPARE(Codec(&read).deserialize(out), Status_Ok);
    QCOMPARE(read, flags);
}

} // namespace

class TstR35ConfigurationFlags : public QObject
{
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<RegistrationStandardMode>("mode");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<RegistrationStandardMode>("modeRead");
        // npe, volP2p, power 1 and thd 1 set in every row; layout 6 also carries the flags
        // word 0xBEEF, DC phase to phase and min/max phase to phase.
        QTest::newRow("v1 EN50160") << 1 << RegistrationStandardMode::EN50160 << QByteArray("011e")
                                    << RegistrationStandardMode::EN50160;
        QTest::newRow("v1 GOST as Polish")
            << 1 << RegistrationStandardMode::GOST << QByteArray("021e")
            << RegistrationStandardMode::Polish;
        QTest::newRow("v6 GOST") << 6 << RegistrationStandardMode::GOST << QByteArray("03efbe7e")
                                 << RegistrationStandardMode::GOST;
        QTest::newRow("v6 disabled")
            << 6 << RegistrationStandardMode::Disabled << QByteArray("00efbe7e")
            << RegistrationStandardMode::Disabled;
    }

    void words()
    {
        QFETCH(int, layout);
        QFETCH(RegistrationStandardMode, mode);
        QFETCH(QByteArray, hex);
        QFETCH(RegistrationStandardMode, modeRead);
        Vtl15CmsR35ConfigurationFlags flags;
        flags.setEn50160(mode);
        flags.setAggregateNpe(true);
        flags.setAggregateVolP2P(true);
        flags.setMethodPower(1);
        flags.setMethodThd(1);
        flags.setFlagsWord(0xBEEF);
        flags.setAggregateVolDcP2P(true);
        flags.setPhaseToPhaseMinmaxVoltage(true);
        QByteArray out("x");
        Vtl15CmsR35ConfigurationFlags read;
        if (layout == 1) {
            QCOMPARE(Vtl15CssR35msConfigurationFlags_Entire(&flags).serialize(out), Status_Ok);
            QCOMPARE(out.toHex(), hex);
            // A longer input is read from its first two bytes.
            QCOMPARE(Vtl15CssR35msConfigurationFlags_Entire(&read).deserialize(out + '\xff'),
                     Status_Ok);
            // Layouts 1 to 3 do not carry these fields: they keep their values.
            QCOMPARE(read.flagsWord(), quint16(0));
            QVERIFY(!read.phaseToPhaseMinmaxVoltage());
            QVERIFY(!read.aggregateVolDcP2P());
        } else {
            QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&flags).serialize(out), Status_Ok);
            QCOMPARE(out.toHex(), hex);
            // Bits 24 and 31 carry no field and are ignored.
            QByteArray bytes = out;
            bytes[3] = char(quint8(bytes[3]) | 0x81);
            QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&read).deserialize(bytes), Status_Ok);
            QCOMPARE(read.flagsWord(), quint16(0xBEEF));
            QVERIFY(read.phaseToPhaseMinmaxVoltage());
            QVERIFY(read.aggregateVolDcP2P());
        }
        QCOMPARE(read.en50160(), modeRead);
        QVERIFY(read.aggregateNpe());
        QVERIFY(read.aggregateVolP2P());
        QCOMPARE(read.methodPower(), 1);
        QCOMPARE(read.methodThd(), 1);
    }

    // Each field alone at its bit: layouts 1 to 3 carry four of them in the 16-bit word,
    // layouts 6 and 7 six in the 32-bit word.
    void oneFieldAtATime_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("v1");
        QTest::addColumn<QByteArray>("v6");
        // Fields: 0 N-PE, 1 phase to phase, 2 power method, 3 THD range, 4 DC phase to phase,
        // 5 min/max phase to phase; an empty v1 is a field that word does not carry.
        QTest::newRow("aggregate N-PE") << 0 << QByteArray("0002") << QByteArray("00000002");
        QTest::newRow("aggregate phase to phase")
            << 1 << QByteArray("0004") << QByteArray("00000004");
        QTest::newRow("power method 1") << 2 << QByteArray("0008") << QByteArray("00000008");
        QTest::newRow("THD range 1") << 3 << QByteArray("0010") << QByteArray("00000010");
        QTest::newRow("DC phase to phase") << 4 << QByteArray() << QByteArray("00000020");
        QTest::newRow("min/max phase to phase") << 5 << QByteArray() << QByteArray("00000040");
    }

    void oneFieldAtATime()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, v1);
        QFETCH(QByteArray, v6);
        const auto withField = [field] {
            Vtl15CmsR35ConfigurationFlags flags;
            flags.setMethodThd(0);
            switch (field) {
            case 0: flags.setAggregateNpe(true); break;
            case 1: flags.setAggregateVolP2P(true); break;
            case 2: flags.setMethodPower(1); break;
            case 3: flags.setMethodThd(1); break;
            case 4: flags.setAggregateVolDcP2P(true); break;
            default: flags.setPhaseToPhaseMinmaxVoltage(true); break;
            }
            return flags;
        };
        const Vtl15CmsR35ConfigurationFlags flags = withField();
        writesAndReadsBack<Vtl15CssR35v6msConfigurationFlags_Entire>(flags, v6);
        if (QTest::currentTestFailed() || v1.isEmpty())
            return;
        writesAndReadsBack<Vtl15CssR35msConfigurationFlags_Entire>(flags, v1);
    }

    void errors()
    {
        Vtl15CmsR35ConfigurationFlags flags;
        flags.setEn50160(RegistrationStandardMode::IEEE_519);
        QByteArray out("x");
        QCOMPARE(Vtl15CssR35msConfigurationFlags_Entire(&flags).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&flags).serialize(out),
                 Status_ArgumentInvalid);
        flags.setEn50160(RegistrationStandardMode::Disabled);
        flags.setMethodThd(2);
        QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&flags).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("x"));

        // A mode code without a table row, or too short an input: refused, record unchanged.
        Vtl15CmsR35ConfigurationFlags read;
        read.setAggregateNpe(true);
        QCOMPARE(
            Vtl15CssR35msConfigurationFlags_Entire(&read).deserialize(QByteArray::fromHex("0400")),
            Status_ArgumentInvalid);
        QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&read).deserialize(
                     QByteArray::fromHex("04000000")),
                 Status_ArgumentInvalid);
        QCOMPARE(Vtl15CssR35msConfigurationFlags_Entire(&read).deserialize(QByteArray(1, '\0')),
                 Status_SizeInvalid);
        QCOMPARE(Vtl15CssR35v6msConfigurationFlags_Entire(&read).deserialize(QByteArray(3, '\0')),
                 Status_SizeInvalid);
        QVERIFY(read.aggregateNpe());
        QCOMPARE(read.methodThd(), 1);
    }

    // Bits 8 and 13 to 15 of the 16-bit word carry no field: set, they are ignored.
    void unusedBitsOfShortWordIgnored()
    {
        Vtl15CmsR35ConfigurationFlags read;
        read.setAggregateNpe(true);
        QCOMPARE(
            Vtl15CssR35msConfigurationFlags_Entire(&read).deserialize(QByteArray::fromHex("01e1")),
            Status_Ok);
        QCOMPARE(read.en50160(), RegistrationStandardMode::EN50160);
        QVERIFY(!read.aggregateNpe());
        QVERIFY(!read.aggregateVolP2P());
        QCOMPARE(read.methodPower(), 0);
        QCOMPARE(read.methodThd(), 0);
    }
};

VTL_TEST_MAIN_CORE(TstR35ConfigurationFlags)
#include "tst_r35configurationflags.moc"
