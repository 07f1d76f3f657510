#include "GroupMaxTime.h"
#include "GroupsV7_Entire.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <memory>

using namespace Vtl15;

namespace {

std::unique_ptr<Vtl15CssR35msGroups_Entire> listCodec(int layout, Vtl15CmsR35Groups* groups)
{
    switch (layout) {
    case 1: return std::make_unique<Vtl15CssR35msGroups_Entire>(groups);
    case 2: return std::make_unique<Vtl15CssR35v2msGroups_Entire>(groups);
    case 3: return std::make_unique<Vtl15CssR35v3msGroups_Entire>(groups);
    case 6: return std::make_unique<Vtl15CssR35v6msGroups_Entire>(groups);
    default: return std::make_unique<Vtl::GroupsV7_Entire>(groups);
    }
}

// A list that every layout can write: the RVC values have a wire form.
void makeWritable(Vtl15CmsR35Groups& groups)
{
    auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
}

// Marks a group with a parameter word of its own so that its place in the image can be found.
void mark(Vtl15CmsR35Groups& groups, int id, quint8 thresholdBase)
{
    Vtl15CmsR35ParameterConfig config;
    config.setRegisterMaximum(true); // 0x0040
    config.setMeasurementBase(thresholdBase);
    groups.group(id)->setParameterConfig(config);
}

} // namespace

class TstR35GroupLists : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        // id and offset of one marked group in the image
        QTest::addColumn<int>("markedId");
        QTest::addColumn<int>("markedOffset");
        QTest::newRow("layout 1") << 1 << 1042 << 33 << 15 << 162;
        QTest::newRow("layout 2") << 2 << 1092 << 37 << 38 << 1082;
        QTest::newRow("layout 3") << 3 << 1332 << 37 << 31 << 738;
        QTest::newRow("layout 6") << 6 << 1572 << 47 << 22 << 684;
        QTest::newRow("layout 7") << 7 << 1586 << 49 << 50 << 1580;
    }

    // Each layout writes its size with the groups at their offsets, reads the image back into a
    // fresh list and writes the same bytes again.
    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(int, markedId);
        QFETCH(int, markedOffset);

        Vtl15CmsR35Groups groups;
        makeWritable(groups);
        mark(groups, markedId, 1);
        groups.groupAs<Vtl15CmsR35GroupVoltage>(0)->setExtraThreshold(3.0f);
        groups.groupAs<Vtl15CmsR35GroupHarmonics>(16)->setThresholds(
            Vtl15CmsR35HarmonicsThresholds(QVector<float>(49, 0.25f)));
        groups.groupAs<Vtl::GroupMaxTime>(49)->setTime(0x1234);
        QCOMPARE(listCodec(layout, &groups)->groupIdentifiers().size(), count);

        QByteArray image("old content");
        QCOMPARE(listCodec(layout, &groups)->serialize(image), Status_Ok);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.mid(markedOffset, 2).toHex(), QByteArray("4001"));
        QCOMPARE(image.mid(14, 4).toHex(), QByteArray("00004040")); // voltage extra threshold

        Vtl15CmsR35Groups read;
        auto* dc = read.groupAs<Vtl15CmsR35GroupMax>(Vtl15CmsR35Consts::GroupId_20_DC_Voltage);
        dc->setValue(9.0f);
        auto* ms1 = read.groupAs<Vtl15CmsR35GroupControlSignal>(35);
        ms1->setRegistrationTime(77);
        QCOMPARE(listCodec(layout, &read)->deserialize(image), Status_Ok);
        QByteArray again;
        makeWritable(read); // layouts 1 to 3 do not carry the RVC group
        QCOMPARE(listCodec(layout, &read)->serialize(again), Status_Ok);
        QCOMPARE(again.toHex(), image.toHex());
        QCOMPARE(read.group(markedId)->parameterConfig().measurementBase(), quint8(1));
        QCOMPARE(read.groupAs<Vtl15CmsR35GroupHarmonics>(16)->thresholds().values(),
                 QVector<float>(49, 0.25f));
        // Groups a layout leaves out keep their values.
        if (layout >= 6)
            QCOMPARE(dc->value(), 9.0f);
        else
            QVERIFY(qIsNaN(dc->value()));
        QCOMPARE(ms1->registrationTime(), quint16(layout == 1 ? 77 : 0));
        QCOMPARE(read.groupAs<Vtl::GroupMaxTime>(49)->time(), layout == 7 ? 0x1234 : 0);
    }

    // Every group of every layout at the offset that the sizes of the groups before it give,
    // in the identifier order of the layout: each group carries a parameter word of its own.
    void everyGroupAtItsOffset_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("ids");
        QList<int> one;
        for (int id = 0; id <= 21; ++id)
            one << id;
        for (int id = 24; id <= 34; ++id)
            one << id;
        const QList<int> two = one + QList<int>{35, 36, 37, 38};
        QList<int> six;
        for (int id = 0; id <= 19; ++id)
            six << id;
        for (int id = 22; id <= 48; ++id)
            six << id;
        const QList<int> seven = six + QList<int>{49, 50};
        QTest::newRow("layout 1") << 1 << one;
        QTest::newRow("layout 2") << 2 << two;
        QTest::newRow("layout 3") << 3 << two;
        QTest::newRow("layout 6") << 6 << six;
        QTest::newRow("layout 7") << 7 << seven;
    }

    void everyGroupAtItsOffset()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, ids);
        // Bytes of each group: harmonics and interharmonics grow from layout 3 on.
        const auto sizeOf = [layout](int id) {
            if (id == 0 || id == 1 || id == 22 || id == 40 || id == 42 || id == 43 || id == 47)
                return 18;
            if ((id >= 2 && id <= 13) || id == 23 || id == 38 || id == 48)
                return 10;
            if (id == 15 || id == 16)
                return layout >= 3 ? 258 : 198;
            if (id >= 17 && id <= 19)
                return 2;
            if (id == 31 || id == 32)
                return layout >= 3 ? 266 : 206;
            if (id == 35 || id == 36)
                return 12;
            if (id == 37)
                return 16;
            if (id == 41 || (id >= 44 && id <= 46))
                return 34;
            if (id == 49)
                return 8;
            return 6; // 14, 20, 21, 24-30, 33, 34, 39, 50
        };
        // The word of group id: id + 1 in bits 0 to 8, one bit per field.
        const auto configOf = [](int id) {
            const int code = id + 1;
            Vtl15CmsR35ParameterConfig config;
            config.setRegisterEvents(code & 0x001);
            config.setLogEventWaveforms(code & 0x002);
            config.setLogAverageWaveforms(code & 0x004);
            config.setThresholdValue((code & 0x008) ? 1 : 0);
            config.setRegisterInstantaneous(code & 0x010);
            config.setRegisterAverage(code & 0x020);
            config.setRegisterMaximum(code & 0x040);
            config.setRegisterMinimum(code & 0x080);
            config.setMeasurementBase((code & 0x100) ? 1 : 0);
            return config;
        };
        Vtl15CmsR35Groups groups;
        makeWritable(groups);
        for (int id : ids)
            groups.group(id)->setParameterConfig(configOf(id));
        QByteArray image;
        QCOMPARE(listCodec(layout, &groups)->serialize(image), Status_Ok);
        int offset = 0;
        for (int id : ids) {
            QVERIFY2(offset + 2 <= image.size(), qPrintable(QString::number(id)));
            QCOMPARE(int(qFromLittleEndian<quint16>(image.constData() + offset)), id + 1);
            offset += sizeOf(id);
        }
        QCOMPARE(offset, image.size());

        Vtl15CmsR35Groups read;
        QCOMPARE(listCodec(layout, &read)->deserialize(image), Status_Ok);
        for (int id : ids)
            QCOMPARE(read.group(id)->parameterConfig(), configOf(id));
    }

    void wrongLengths_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        for (const auto& row : QList<QPair<int, int>>{{1, 1041},
                                                      {1, 1043},
                                                      {2, 1042},
                                                      {2, 1093},
                                                      {3, 1331},
                                                      {6, 1573},
                                                      {7, 1585},
                                                      {7, 1572},
                                                      {7, 0}})
            QTest::newRow(qPrintable(QString("layout %1, %2 bytes").arg(row.first).arg(row.second)))
                << row.first << row.second;
    }

    // A list of the wrong length is refused before any group is read.
    void wrongLengths()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        Vtl15CmsR35Groups groups;
        QCOMPARE(listCodec(layout, &groups)->deserialize(QByteArray(size, '\x01')),
                 Status_SizeInvalid);
        // (Unset RVC values never compare equal, so the lists are compared through their images.)
        Vtl15CmsR35Groups fresh;
        QByteArray expected;
        QByteArray actual;
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&fresh).serialize(expected), Status_Ok);
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&groups).serialize(actual), Status_Ok);
        QCOMPARE(actual, expected);
    }

    void failingGroup()
    {
        // An unset RVC value travels as -32768: layout 6 writes the default list all the same, and
        // layout 3, which does not carry that group, writes it too.
        Vtl15CmsR35Groups groups;
        QByteArray out("x");
        QCOMPARE(Vtl15CssR35v6msGroups_Entire(&groups).serialize(out), Status_Ok);
        QVERIFY(out.contains(QByteArray::fromHex("00800080")));
        QCOMPARE(Vtl15CssR35v3msGroups_Entire(&groups).serialize(out), Status_Ok);

        // A transients code without a table row stops the read there; earlier groups keep the
        // values read, later ones are untouched.
        makeWritable(groups);
        mark(groups, 0, 0);
        mark(groups, 38, 0);
        QByteArray image;
        QCOMPARE(Vtl15CssR35v2msGroups_Entire(&groups).serialize(image), Status_Ok);
        const int transientsOffset = 1092 - 10 - 16;
        image[transientsOffset + 2] = char(9);
        Vtl15CmsR35Groups read;
        QCOMPARE(Vtl15CssR35v2msGroups_Entire(&read).deserialize(image), Status_ArgumentInvalid);
        QVERIFY(read.group(0)->parameterConfig().registerMaximum());
        QVERIFY(!read.group(38)->parameterConfig().registerMaximum());
    }
};

VTL_TEST_MAIN_CORE(TstR35GroupLists)
#include "tst_r35grouplists.moc"
