/*
 * Converts numbers to text and back in the classic locale, then swaps the point for a comma where
 * the display wants one. Parsing checks the characters first, so the stream sees only digits, one
 * point and a leading sign.
 */
#include "NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace {

constexpr const char* kNoNumberText = "---";
constexpr double kKibibyte = 1024.0;
constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr double kGibibyte = 1024.0 * 1024.0 * 1024.0;

std::string fixedText(double value, int decimals)
{
    std::ostringstream text;
    // The classic locale adds no grouping marks and writes a point, which numberText relies on
    // when replacing it.
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed);
    text.precision(std::max(0, decimals));
    text << value;
    return text.str();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string numberText(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return kNoNumberText;
    }
    std::string text = fixedText(value, decimals);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

double parseNumberText(const std::string& text)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (text.empty()) {
        return nan;
    }
    const char first = text.front();
    if (!isDigit(first) && first != ',' && first != '+' && first != '-') {
        return nan;
    }
    // The empty check above makes begin() + 1 valid. Signs are allowed only in front: "+1,5"
    // passes and becomes 1.5.
    if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return isDigit(c) || c == ','; })
        || std::count(text.begin(), text.end(), ',') > 1) {
        return nan;
    }
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    std::istringstream stream(pointed);
    stream.imbue(std::locale::classic());
    double value = nan;
    // A lone sign or comma passes the checks but fails here, as does a number too large for a
    // double. A failed read may overwrite value, so NaN is returned explicitly.
    if (!(stream >> value)) {
        return nan;
    }
    return value;
}

std::string byteSizeText(qint64 bytes, int decimals)
{
    const double size = double(bytes);
    if (size >= kGibibyte) {
        return fixedText(size / kGibibyte, decimals) + " GB";
    }
    // 1536 bytes with 1 decimal give "1.5 KB"; negative sizes also end up here.
    if (size < kMebibyte) {
        return fixedText(size / kKibibyte, decimals) + " KB";
    }
    return fixedText(size / kMebibyte, decimals) + " MB";
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    // The size test comes first so that std::equal cannot read past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, hence the casts.
               return std::tolower(static_cast<unsigned char>(x))
                   == std::tolower(static_cast<unsigned char>(y));
           });
}
