#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CmsR35AnalyzerInfo;
class Vtl15CmsR35IdentificationFile;

// The 112-byte identity block of the R57 line (R57 and HQZR57), the content of their
// identification file: meter name at bytes 2-8 (with "-PS" when byte 9 is "P"), "FW" at 10,
// "HW" at 16, hardware version at 18, serial number at 19-24, firmware version as two numbers
// at bytes 29 and 30.
namespace R57IdentityBlock {

constexpr int kSizeBytes = 112;
// The block is read up to its firmware minor number.
constexpr int kReadBytes = 31;

// Fills info from block: fewer than 31 bytes give Status_SizeInvalid and nothing is set; no
// "FW" gives the warning "invalid firmware prefix", no "HW" the warning "invalid hardware
// prefix", both Status_ArgumentInvalid with the fields before them set. The hardware version
// number is not set.
Status read(const QByteArray& block, Vtl15CmsR35AnalyzerInfo& info);

// Reads a deciphered identification file, which is the block alone: exactly kSizeBytes bytes,
// else Status_SizeInvalid; a null file Status_ArgumentInvalid. A failing block is logged with its
// status and returned, the file untouched; otherwise the file becomes the decoded info with code
// 0 and the default quota geometry. decodeBlock is the model's identity block codec.
using BlockDecoder = Status (*)(const QByteArray& block, Vtl15CmsR35AnalyzerInfo& info);
Status readIdentificationFile(const QByteArray& input, Vtl15CmsR35IdentificationFile* file,
                              BlockDecoder decodeBlock);

} // namespace R57IdentityBlock
} // namespace Vtl15
