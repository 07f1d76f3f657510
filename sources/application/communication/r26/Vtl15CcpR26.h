#pragma once

#include "Vtl15CepProgressCommander.h"
#include "Vtl15CmsR26FileName.h"
#include "Vtl15Icp.h"

class QFile;

namespace Vtl15 {

class Vtl15ItgR26;

// The firmware upload of an R26-family analyzer over one of its links: checks the image and that
// the analyzer is stopped, writes the image as "FIRMWARE.PQF" block by block, checks the written
// size, starts the update, waits while the analyzer installs it and closes the link. Runs on the
// thread that calls upload (the one that opened the link); another thread may terminate it.
class Vtl15CcpR26 : public Vtl15Icp
{
    Q_OBJECT

public:
    // The quiet wait after the trigger and the checks that follow, in steps of kWaitStepMs.
    static constexpr int kQuietSteps = 90;
    static constexpr int kCheckSteps = 60;
    static constexpr int kWaitStepMs = 500;
    // An image outside these sizes is no firmware of these analyzers and is not sent; the
    // analyzer's listing and the write windows carry 32-bit sizes.
    static constexpr qint64 kMinimumImageBytes = 1;
    static constexpr qint64 kMaximumImageBytes = 16 * 1024 * 1024;

    // transport: the link the upload goes through; not owned.
    explicit Vtl15CcpR26(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR26() override;

    // The whole upload; progress runs from 0 to 1 whatever the outcome.
    Status uploadFirmware(const Vtl15Imd& descriptor, const QString& path);
    // Writes a local file to the analyzer's current directory in blocks of blockSize (one write
    // of the whole file when it is smaller, also of 0 bytes) and checks the listed size.
    Status filePut(const Vtl15CmsR26FileName& remote, const QString& path, int blockSize);
    Status triggerFirmwareUpdate();
    Status waitForFirmwareUpdateToFinish();
    // The analyzer answers its identity request again.
    bool isUpdateFinished();

    // The image can be sent: a readable file of a plausible size.
    static Status checkImage(const QString& path);
    static Vtl15CmsR26FileName firmwareFileName();

    // The wait step; a test shortens it (production keeps kWaitStepMs).
    void setWaitStepMs(int stepMs) { m_waitStepMs = stepMs; }
    Vtl15CepProgressCommander& progress() { return m_progress; }

protected:
    Status uploadData(const Vtl15Imd& descriptor, const QString& source) override;
    // One telegram with repeats; an operation status other than Ok gives Status_OperationError.
    Status sendTelegram(Vtl15ItgR26& telegram);

private:
    Status writeChunk(QFile& file, const Vtl15CmsR26FileName& remote, qint64 offset, int size);
    Status findRemoteFile(const Vtl15CmsR26FileName& remote, bool& found, qint64& size);
    Status readAnalyzerState(int& state);

    Vtl15CepProgressCommander m_progress;
    int m_waitStepMs = kWaitStepMs;
};

} // namespace Vtl15
