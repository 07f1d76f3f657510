#pragma once

#include "Vtl15CcpFirmwareUpload.h"

namespace Vtl15 {

class Vtl15ItgR26;

// The firmware upload of an R26-family analyzer over one of its links, in the R26 file-transfer
// telegrams; an empty file still goes as one write.
class Vtl15CcpR26 : public Vtl15CcpFirmwareUpload
{
    Q_OBJECT

public:
    // The quiet wait after the trigger and the checks that follow, in steps of kWaitStepMs.
    static constexpr int kQuietSteps = 90;
    static constexpr int kCheckSteps = 60;

    // transport: the link the upload goes through; not owned.
    explicit Vtl15CcpR26(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR26() override;

    // The analyzer answers its version request again.
    bool isFirmwareUpdateFinished() override;

protected:
    // One telegram with repeats; an operation status other than Ok gives Status_OperationError.
    Status sendTelegram(Vtl15ItgR26& telegram);

    Status readAnalyzerState(int& state) override;
    Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) override;
    Status removeFile(const Vtl15CmsR26FileName& remote) override;
    Status createFile(const Vtl15CmsR26FileName& remote) override;
    Status writeFile(const Vtl15CmsR26FileName& remote, qint64 offset,
                     const QByteArray& bytes) override;
    Status closeFile(const Vtl15CmsR26FileName& remote) override;
    Status startUpdate() override;
};

} // namespace Vtl15
