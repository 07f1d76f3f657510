#pragma once

#include "Vtl15CcpFirmwareUpload.h"

namespace Vtl15 {

class Vtl15ItgR35;

// The firmware upload of an R35-family analyzer over its USB serial link, in the R35 file
// telegrams.
class Vtl15CcpR35 : public Vtl15CcpFirmwareUpload
{
    Q_OBJECT

public:
    // The quiet wait after the trigger and the checks that follow, in steps of kWaitStepMs.
    static constexpr int kQuietSteps = 300;
    static constexpr int kCheckSteps = 240;

    // transport: the link the upload goes through; not owned.
    explicit Vtl15CcpR35(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR35() override;

    // The analyzer answers its identity request again.
    bool isFirmwareUpdateFinished() override;

protected:
    // One telegram with repeats; another error code than Ok gives Status_OperationError.
    Status exchange(Vtl15ItgR35& telegram);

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
