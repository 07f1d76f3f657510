#include "DvxR91CapabilitiesSerialUsb.h"
#include "JmvR91CapabilitiesSerialUsb.h"
#include "Vtl15CmtcHQZR57CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR18CapabilitiesCard.h"
#include "Vtl15CmtcR18CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR26CapabilitiesCard.h"
#include "Vtl15CmtcR26CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR26CapabilitiesSerialWireless.h"
#include "Vtl15CmtcR26kxCapabilitiesSerial.h"
#include "Vtl15CmtcR26kxCapabilitiesTcpSocket.h"
#include "Vtl15CmtcR35CapabilitiesCard.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR35CapabilitiesSerialWireless.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"
#include "Vtl15CmtcR57CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR64CapabilitiesTcpSocketWiFi.h"
#include "Vtl15CmtcR69CapabilitiesTcpSocketWiFi.h"
#include "Vtl15CmtcR82CapabilitiesTcpSocketWiFi.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

// The answers of every link record, one row per record, and the live wires of every live-mode
// code (0 waveforms ... 5 interharmonics, 6 the interharmonics-tab gate).

namespace {

using Record = std::shared_ptr<const Vtl15ImtcCapabilities>;
using WireList = QList<int>;

// Column order: online work, waveform periods, harmonics, access code, block size, file block
// size, records per packet, establishment progress, firmware upgrade, mass storage, medium,
// recording transfer.
using Answers = QList<int>;

Answers answersOf(const Vtl15ImtcCapabilities& record)
{
    return {record.allowsOnlineWork(),
            record.liveWaveformPeriods(),
            record.liveHarmonicsCount(),
            record.accessCodeLength(),
            record.blockSize(),
            record.fileBlockSize(),
            record.maxTelegramsPerPacket(),
            record.showsEstablishmentProgress(),
            record.supportsFirmwareUpgrade(),
            record.supportsMassStorageSwitch(),
            int(record.medium()),
            record.allowsRecordingTransfer()};
}

WireList wiresOf(const Vtl15ImtcCapabilities& record)
{
    WireList wires;
    for (int code = 0; code <= Vtl15ImtcCapabilities::LiveModeVariant_InterharmonicsTab; ++code)
        wires.append(int(record.liveWires(Vtl15ImtcCapabilities::LiveModeVariant(code))));
    return wires;
}

const WireList kNone{0, 0, 0, 0, 0, 0, 0};
const WireList kR18{15, 15, 15, 15, 15, 0, 0};
const WireList kR26{7, 7, 15, 7, 7, 7, 0};
const WireList kR35{15, 15, 15, 7, 15, 15, 15};
const WireList kR57{15, 15, 15, 7, 15, 15, 0};

} // namespace

Q_DECLARE_METATYPE(Record)

class TstCapabilitiesTable : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<WireList>("wires");

        const auto row = [](const char* name, const Record& record, const Answers& answers,
                            const WireList& wires) {
            QTest::newRow(name) << record << answers << wires;
        };
        using std::make_shared;
        // clang-format off
        //                                                                        online periods harm code block file pkt est fw ms med rec
        row("R18 card", make_shared<Vtl15CmtcR18CapabilitiesCard>(),                   {0, 3, 41, 3, 4096, 4096,   1, 0, 0, 0, 5, 1}, kNone);
        row("R18 USB", make_shared<Vtl15CmtcR18CapabilitiesSerialUsb>(),               {1, 3, 41, 3, 4096, 4096,   1, 0, 1, 0, 0, 1}, kR18);
        row("R26 card", make_shared<Vtl15CmtcR26CapabilitiesCard>(),                   {0, 3, 51, 3, 4096, 4096,   1, 0, 0, 0, 5, 1}, kNone);
        row("R26 USB", make_shared<Vtl15CmtcR26CapabilitiesSerialUsb>(),               {1, 3, 51, 3, 4096, 4096,   1, 0, 1, 0, 0, 1}, kR26);
        row("R26 radio", make_shared<Vtl15CmtcR26CapabilitiesSerialWireless>(),        {1, 1, 51, 3, 1024, 2017,   1, 1, 0, 0, 1, 1}, kR26);
        row("R26kx RS-232", make_shared<Vtl15CmtcR26kxCapabilitiesSerial>(),           {1, 3, 51, 3, 4096, 4096,   1, 0, 1, 0, 2, 1}, kR26);
        row("R26kx TCP", make_shared<Vtl15CmtcR26kxCapabilitiesTcpSocket>(),           {1, 3, 51, 3, 4096, 4096,   1, 1, 1, 0, 3, 1}, kR26);
        row("R35 card", make_shared<Vtl15CmtcR35CapabilitiesCard>(),                   {0, 3, 51, 3, 4096, 4096,   1, 0, 0, 0, 5, 1}, kNone);
        row("R35 USB", make_shared<Vtl15CmtcR35CapabilitiesSerialUsb>(),               {1, 3, 51, 3, 4096, 4096,   3, 0, 1, 1, 0, 1}, kR35);
        row("R35 radio", make_shared<Vtl15CmtcR35CapabilitiesSerialWireless>(),        {1, 1, 51, 3, 1024, 4096,   1, 1, 0, 0, 1, 1}, kR35);
        row("R35 TCP", make_shared<Vtl15CmtcR35CapabilitiesTcpSocket>(),               {1, 3, 51, 3, 4096, 4096,   3, 1, 1, 0, 3, 1}, kR35);
        row("R35 TCP batch", make_shared<Vtl15CmtcR35CapabilitiesTcpSocketBatch>(),    {1, 3, 51, 3, 4096, 4096, 128, 1, 1, 0, 3, 1}, kR35);
        row("R64 Wi-Fi", make_shared<Vtl15CmtcR64CapabilitiesTcpSocketWiFi>(),         {1, 3, 51, 3, 4096, 4096, 128, 1, 1, 0, 4, 1}, kR35);
        row("R69 Wi-Fi", make_shared<Vtl15CmtcR69CapabilitiesTcpSocketWiFi>(),         {1, 3, 51, 3, 4096, 4096, 128, 1, 1, 0, 4, 1}, kR35);
        row("R82 Wi-Fi", make_shared<Vtl15CmtcR82CapabilitiesTcpSocketWiFi>(),         {1, 3, 51, 3, 4096, 4096, 128, 1, 1, 0, 4, 1}, kR35);
        row("R57 USB", make_shared<Vtl15CmtcR57CapabilitiesSerialUsb>(),               {1, 3, 51, 3, 4096, 4096,   3, 0, 1, 0, 0, 0}, kR57);
        row("HQZ-R57 USB", make_shared<Vtl15CmtcHQZR57CapabilitiesSerialUsb>(),        {1, 3, 51, 3, 4096, 4096,   3, 0, 1, 0, 0, 0}, kR57);
        row("DVX-R91 USB", make_shared<Vtl::DvxR91CapabilitiesSerialUsb>(),            {0, 3, 51, 3, 4096, 4096,   3, 0, 1, 0, 0, 0}, kNone);
        row("JMV-R91 USB", make_shared<Vtl::JmvR91CapabilitiesSerialUsb>(),            {0, 3, 51, 3, 4096, 4096,   3, 0, 1, 0, 0, 0}, kNone);
        // clang-format on
    }

    void answers()
    {
        QFETCH(Record, record);
        QFETCH(Answers, answers);
        QFETCH(WireList, wires);
        QCOMPARE(answersOf(*record), answers);
        QCOMPARE(wiresOf(*record), wires);
        QVERIFY(record->supportsDataAnalysis());
    }

    // A code outside the live-mode codes has no entry and offers no wires.
    void codesOutsideTheMapOfferNoWires()
    {
        const Vtl15CmtcR35CapabilitiesSerialUsb record;
        QCOMPARE(int(record.liveWires(Vtl15ImtcCapabilities::LiveModeVariant(-1))), 0);
        QCOMPARE(int(record.liveWires(Vtl15ImtcCapabilities::LiveModeVariant(
                     Vtl15ImtcCapabilities::LiveModeVariant_InterharmonicsTab + 1))),
                 0);
    }

    void fileBlockSizeFollowsTheBlockSize()
    {
        // A record that changes only the block size changes both.
        class Halved : public Vtl15CmtcR35CapabilitiesCard
        {
        public:
            int blockSize() const override { return 2048; }
        };
        QCOMPARE(Halved().fileBlockSize(), 2048);
    }
};

VTL_TEST_MAIN_CORE(TstCapabilitiesTable)
#include "tst_capabilitiestable.moc"
