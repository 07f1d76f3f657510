/*
 * Answers how long the request and answer frames of an R26 command are. The lengths sit in a
 * constant table of plain literals, which is copied into a map keyed by the command code when a
 * size is first asked for. Lookups then read that one shared map, which is not changed afterwards.
 */
#include "R26CommandSizes.h"

namespace Vtl15 {

namespace {

constexpr int kStatusAnswerBytes = 3;

// Holds only literal types so that the table can be constexpr, which a QByteArray key would
// prevent. The rows are filled by position, so the order of the fields must match theirs.
struct Row
{
    const char* code;
    int requestBytes;
    int answerBytes;
    R26AnswerForm form;
};

using F = R26AnswerForm;

// Whole frames, code and CRC included; "status" rows answer with the 3-byte status answer only.
constexpr Row kRows[] = {
    {"ZA", 7, kStatusAnswerBytes, F::Status},
    {"ZL", 5, kStatusAnswerBytes, F::Status},
    {"ZF", 4, kStatusAnswerBytes, F::Status},
    {"OS", 4, 24, F::Payload},
    {"OV", 4, 23, F::Payload},
    {"FD", 4, 0, F::Announced},
    {"FA", 15, kStatusAnswerBytes, F::Status},
    {"FQ", 15, kStatusAnswerBytes, F::Status},
    {"FE", 15, 4, F::Payload},
    {"FW", 4119, kStatusAnswerBytes, F::Status},
    {"Fw", 1984, kStatusAnswerBytes, F::Status},
    {"FR", 23, 0, F::Announced},
    {"FC", 12, 0, F::Announced},
    {"FP", 8, 0, F::StatusOnly},
    {"FF", 4, kStatusAnswerBytes, F::Status},
    {"Ff", 4, kStatusAnswerBytes, F::Status},
    {"OT", 4, 9, F::Payload},
    {"ZT", 11, kStatusAnswerBytes, F::Status},
    {"OI", 4, 6, F::Payload},
    {"ZI", 8, kStatusAnswerBytes, F::Status},
    {"Op", 4, 42, F::Payload},
    {"OK", 5, 990, F::Payload},
    {"ZK", 992, kStatusAnswerBytes, F::Status},
    {"OP", 4, 10, F::Payload},
    {"ZP", 12, kStatusAnswerBytes, F::Status},
    {"ZW", 6, kStatusAnswerBytes, F::Status},
    {"OZ", 4, 9, F::Payload},
    {"ZZ", 11, kStatusAnswerBytes, F::Status},
    {"OU", 4, 9, F::Payload},
    {"ZU", 11, kStatusAnswerBytes, F::Status},
    {"Od", 7, 0, F::Record},
    {"Oo", 7, 0, F::Record},
    {"Ob", 6, 0, F::Record},
    {"OR", 5, 4, F::Payload},
    {"", 0, kStatusAnswerBytes, F::Status},
};

Vtl15CmgMap<QByteArray, R26CommandSize> makeSizes()
{
    Vtl15CmgMap<QByteArray, R26CommandSize> sizes;
    for (const Row& row : kRows) {
        R26CommandSize size;
        size.requestBytes = row.requestBytes;
        size.answerBytes = row.answerBytes;
        size.form = row.form;
        sizes << qMakePair(QByteArray(row.code), size);
    }
    return sizes;
}

} // namespace

const Vtl15CmgMap<QByteArray, R26CommandSize>& r26CommandSizes()
{
    // Built once, on the first call; C++ makes concurrent first calls wait for it. The returned
    // reference stays valid until static objects are destroyed at exit.
    static const Vtl15CmgMap<QByteArray, R26CommandSize> kSizes = makeSizes();
    return kSizes;
}

R26CommandSize r26CommandSize(const QByteArray& code)
{
    // Returns a copy, "FW" giving 4119, 3 and Status while "Fw" gives 1984. An unlisted code falls
    // back to the member defaults of R26CommandSize, without a warning.
    return r26CommandSizes().value(code);
}

} // namespace Vtl15
