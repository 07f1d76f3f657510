#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

namespace Updates {

// Where one firmware file lies and its MD5 digest (lower-case hexadecimal); both empty when
// nothing is known.
struct FirmwareEntry
{
    QUrl url;
    QByteArray md5;

    bool isEmpty() const { return url.isEmpty() && md5.isEmpty(); }
};

} // namespace Updates
