// fuzz-links: vtl_norms
// Feeds arbitrary bytes to the norm-file reader and checks what every reading must satisfy: no
// crash, a refused file leaves the data as they were, and an accepted one writes out and reads
// back to the same definition.

#include "NormData.h"
#include "NormSerializer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const Norms::NormData before;
    Norms::NormData read = before;
    const Vtl15::Status status = Norms::NormSerializer(read).read(bytes);
    if (status != Vtl15::Status_Ok) {
        if (read != before)
            std::abort();
        return 0;
    }
    Norms::NormData again = Norms::NormData::empty();
    if (Norms::NormSerializer(again).read(Norms::NormSerializer(read).write()) != Vtl15::Status_Ok
        || again != read)
        std::abort();
    return 0;
}
