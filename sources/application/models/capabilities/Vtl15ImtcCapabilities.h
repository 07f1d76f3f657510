#pragma once

#include "Vtl15Imd.h"
#include "Vtl15LiveModeVariant.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// What one link of one model allows: online work, the live-mode requests, block and packet
// sizes, the connection dialog's progress page, firmware upgrade, the switch to mass storage and
// the medium. Each transport owns one record; records hold no data and answer the same from any
// thread.
class Vtl15ImtcCapabilities
{
public:
    using LiveModeVariant = Vtl15::LiveModeVariant;
    // The code after the live-mode variants whose wires gate the interharmonics tab: the tab is
    // enabled only with online work and a non-zero answer for it.
    static constexpr LiveModeVariant LiveModeVariant_InterharmonicsTab = LiveModeVariant(6);

    static constexpr int kDefaultLiveHarmonicsCount = 51;

    virtual ~Vtl15ImtcCapabilities() = default;

    // The main window offers the analysis of the unit's data; true on every link.
    virtual bool supportsDataAnalysis() const { return true; }
    // The recording settings can be sent to and received from the unit over this link.
    virtual bool supportsRecordingSettings() const { return true; }
    // Live mode, recording control, the analyzer settings, data erasure and status work.
    virtual bool allowsOnlineWork() const = 0;
    // The resolution code every live waveform request carries, not a number of periods (on the
    // R35 family 3 asks for 16-bit samples at 10240 Hz, 1 for 8-bit samples at 5120 Hz).
    virtual int liveWaveformPeriods() const = 0;
    // The wires a live-mode view offers; none for a code without an entry.
    virtual Wires liveWires(LiveModeVariant variant) const = 0;
    virtual int liveHarmonicsCount() const { return kDefaultLiveHarmonicsCount; }
    // The number of characters of the access code.
    virtual int accessCodeLength() const = 0;
    // Bytes per block of block downloads and firmware uploads.
    virtual int blockSize() const = 0;
    // Bytes per block of the file read and write routines; the block size unless a link differs.
    virtual int fileBlockSize() const { return blockSize(); }
    // Largest number of message records in one packet (so of consecutive blocks in one read).
    virtual int maxTelegramsPerPacket() const { return 1; }
    // The connection dialog shows its establishment-progress page after connecting.
    virtual bool showsEstablishmentProgress() const = 0;
    virtual bool supportsFirmwareUpgrade() const = 0;
    // The analyzer may be switched to mass-storage mode over this link.
    virtual bool supportsMassStorageSwitch() const { return false; }
    virtual Vtl15Imd::Medium medium() const = 0;
    // The recording-settings screen enables its transfer controls.
    virtual bool allowsRecordingTransfer() const { return true; }
};

} // namespace Vtl15
