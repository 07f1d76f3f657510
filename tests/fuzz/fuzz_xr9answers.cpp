// fuzz-links: vtl_telegrams_xr9
// Arbitrary bytes as answers of the XR-9 radio receiver: the device list, the link state and the
// version block, as received and also with a good CRC appended, and as a connect request. Each
// must answer with a status and never read outside the bytes; an accepted device list holds at
// most eight serial numbers of six bytes.

#include "Vtl15CmgXr9CrcCalculator.h"
#include "Vtl15CtcXr9Connect.h"
#include "Vtl15CtcXr9ListDevices.h"
#include "Vtl15CtcXr9StateGet.h"
#include "Vtl15CtcXr9VersionGet.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

void silenceQtMessagesOnce()
{
    static const bool silenced =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    (void)silenced;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceQtMessagesOnce();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    Vtl15CtcXr9ListDevices list;
    if (list.setAnswer(input) == Status_Ok) {
        if (list.deviceList().devices().size() > Vtl15CmsXr9DeviceList::kMaximumDevices)
            std::abort();
        for (const Vtl15CmsXr9SerialNumber& device : list.deviceList().devices()) {
            if (device.number().size() != Vtl15CmsXr9SerialNumber::kBytes)
                std::abort();
        }
    }
    Vtl15CtcXr9StateGet state;
    state.setAnswer(input);
    Vtl15CtcXr9VersionGet version;
    version.setAnswer(input);
    version.setAnswer(input.left(16) + Vtl15CmgXr9CrcCalculator().calculate(input.left(16)));
    Vtl15CtcXr9Connect connect;
    connect.setRequest(input);
    return 0;
}
