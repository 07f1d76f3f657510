#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CmsR35AnalyzerInfo;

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

} // namespace R57IdentityBlock
} // namespace Vtl15
