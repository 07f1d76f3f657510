#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CmsR35AnalyzerStatus;

// The 52-byte status answer of the R35 family, shared by the R35 codec and the R57-line twins.
// The twins read without the free space, the battery rule, most of the flag word, the GSM word
// and the GPS position; they write as the R35 does, except that the GPS-time-valid bit stays
// clear.
namespace R35StatusImage {

constexpr int kSizeBytes = 52;

enum class Variant {
    R35,
    R57Line
};

// The fields in payload order; a table field without a code, or a CME error of 1024 or more,
// gives Status_ArgumentInvalid; output is replaced only by the whole 52 bytes.
Status write(const Vtl15CmsR35AnalyzerStatus& record, Variant variant, QByteArray& output);
// At least 52 bytes (else Status_SizeInvalid, record untouched; more are ignored). Fields are
// stored as they are read; a code outside its table gives Status_ArgumentInvalid and the
// fields before it keep their new values.
Status read(const QByteArray& input, Variant variant, Vtl15CmsR35AnalyzerStatus& record);

} // namespace R35StatusImage
} // namespace Vtl15
