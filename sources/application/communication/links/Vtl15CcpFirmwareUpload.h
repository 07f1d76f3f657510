#pragma once

#include "Vtl15CepProgressCommander.h"
#include "Vtl15CmsR26FileName.h"
#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15Icp.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QLoggingCategory>

class QFile;

namespace Vtl15 {

// The firmware upload the analyzer families share: checks the image and that no recording runs,
// writes the image as "FIRMWARE.PQF" block by block, checks the written size, starts the update,
// waits while the analyzer installs it and closes the link. A family gives the telegrams of each
// step. Runs on the thread that calls upload (the one that opened the link); another thread may
// terminate it.
class Vtl15CcpFirmwareUpload : public Vtl15Icp
{
    Q_OBJECT

public:
    static constexpr int kWaitStepMs = 500;
    // An image outside these sizes is no firmware of these analyzers and is not sent; the
    // analyzer's listing and the write windows carry 32-bit sizes.
    static constexpr qint64 kMinimumImageBytes = 1;
    static constexpr qint64 kMaximumImageBytes = 16 * 1024 * 1024;

    ~Vtl15CcpFirmwareUpload() override;

    // The whole upload; progress runs from 0 to 1 whatever the outcome.
    virtual Status uploadFirmware(const Vtl15Imd& descriptor, const QString& path);
    // Writes a local file to the analyzer's current directory in blocks of blockSize and checks
    // the listed size.
    Status filePut(const Vtl15CmsR26FileName& remote, const QString& path, int blockSize);
    Status triggerFirmwareUpdate();
    // The quiet steps, then at most the check steps, each kWaitStepMs apart.
    virtual Status waitForFirmwareUpdateToFinish();
    // The analyzer answers its identity request again.
    virtual bool isFirmwareUpdateFinished() = 0;

    // The image can be sent: a readable file of a plausible size.
    static Status checkImage(const QString& path);
    static Vtl15CmsR26FileName firmwareFileName();

    // The wait step; a test shortens it (production keeps kWaitStepMs).
    void setWaitStepMs(int stepMs) { m_waitStepMs = stepMs; }
    int waitStepMs() const { return m_waitStepMs; }
    Vtl15CepProgressCommander& progress() { return m_progress; }

protected:
    // The debug output's category of the family.
    using Category = const QLoggingCategory& (*)();
    // The family's wait, in steps of kWaitStepMs; emptyAsOneWrite: an empty file still goes as
    // one write of 0 bytes.
    struct Family
    {
        int quietSteps;
        int checkSteps;
        bool emptyAsOneWrite;
        Category category;
    };

    // transport: the link the upload goes through; not owned.
    Vtl15CcpFirmwareUpload(Vtl15Ict* transport, const Family& family, QObject* parent);

    Status uploadData(const Vtl15Imd& descriptor, const QString& source) override;
    // Steps of the wait for a link that must reconnect: after the quiet steps, and before each
    // check. Nothing by default.
    virtual void quietWaitEnded() { }
    virtual void beforeCheck() { }

    // The family's telegrams of each step.
    virtual Status readAnalyzerState(int& state) = 0;
    virtual Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) = 0;
    virtual Status removeFile(const Vtl15CmsR26FileName& remote) = 0;
    virtual Status createFile(const Vtl15CmsR26FileName& remote) = 0;
    virtual Status writeFile(const Vtl15CmsR26FileName& remote, qint64 offset,
                             const QByteArray& bytes) = 0;
    virtual Status closeFile(const Vtl15CmsR26FileName& remote) = 0;
    virtual Status startUpdate() = 0;

private:
    Status writeChunk(QFile& file, const Vtl15CmsR26FileName& remote, qint64 offset, int size);
    Status findRemoteFile(const Vtl15CmsR26FileName& remote, bool& found, qint64& size);

    const Family m_family;
    Vtl15CepProgressCommander m_progress;
    int m_waitStepMs = kWaitStepMs;
};

} // namespace Vtl15
