// fuzz-links: vtl_communication_transports vtl_serializers_xml
// Arbitrary text as the user's list of analyzer socket addresses "sockets.xml": read by its codec
// into a list that holds an address before, and as the file in the list folder that the TCP
// links' settings tracker loads. Whatever the text: a refused text leaves the list as it was, an
// accepted one holds only numeric IPv4 addresses, writes out and reads back to the same list,
// and the tracker keeps only valid addresses, each once.

#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CsxmsSocketAddressList.h"

#include <cstdint>

namespace {

const Vtl15::Vtl15CmsSocketAddress kBefore(QHostAddress(QStringLiteral("192.0.2.1")), 4001);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);

    QList<Vtl15::Vtl15CmsSocketAddress> list{kBefore};
    const Vtl15::Status status = Vtl15::Vtl15CsxmsSocketAddressList(&list).deserialize(text);
    if (status != Vtl15::Status_Ok && status != Vtl15::Status_PartiallyRead) {
        FUZZ_REQUIRE(list == QList<Vtl15::Vtl15CmsSocketAddress>{kBefore});
    } else {
        for (const Vtl15::Vtl15CmsSocketAddress& address : list)
            FUZZ_REQUIRE(address.address().protocol() == QAbstractSocket::IPv4Protocol);
        QList<Vtl15::Vtl15CmsSocketAddress> copy = list;
        const QByteArray written = Vtl15::Vtl15CsxmsSocketAddressList(&copy).serialize();
        QList<Vtl15::Vtl15CmsSocketAddress> again;
        FUZZ_REQUIRE(Vtl15::Vtl15CsxmsSocketAddressList(&again).deserialize(written)
                     == Vtl15::Status_Ok);
        FUZZ_REQUIRE(again == list);
    }

    if (!FuzzScratch::write(QStringLiteral("sockets.xml"), text))
        return 0;
    // The tracker reads "sockets.xml" of its list folder: the scratch folder.
    Vtl15::Vtl15CctTcpSocketSettingsTracker tracker(FuzzScratch::folder().path());
    QList<Vtl15::Vtl15CmsSocketAddress> loaded;
    for (int i = 0; i < tracker.addressCount(); ++i) {
        const Vtl15::Vtl15CmsSocketAddress address = tracker.address(i);
        FUZZ_REQUIRE(address.isValid() && !loaded.contains(address));
        loaded.append(address);
    }
    FUZZ_REQUIRE(!tracker.address(tracker.addressCount()).isValid());
    return 0;
}
