#pragma once

#include "Vtl15CmsDateTime.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The date-time of a FAT directory entry as both analyzer families store it: two little-endian
// words, the time word (hour << 11 | minute << 5 | second / 2) before the date word
// ((year - 1980) << 9 | month << 5 | day), from the UTC fields of the whole seconds.
namespace FatDateTime {

constexpr int kSizeBytes = 4;
// The years a date word holds.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;

// Whether the words hold the stamp's year.
bool holdsYear(const Vtl15CmtDateTime& stamp);
// Writes the two words of the stamp to out (kSizeBytes bytes). Each field is masked to its bits:
// a year outside kFirstYear..kLastYear gives a meaningless date word, never undefined
// arithmetic.
void write(const Vtl15CmtDateTime& stamp, uchar* out);
// The date-time of the two words at in (kSizeBytes bytes); seconds come back even. Fields that
// form no valid date and time give the null date-time.
Vtl15CmsDateTime read(const uchar* in);

} // namespace FatDateTime
} // namespace Vtl15
