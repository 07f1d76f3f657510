#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>

// An input that stands for several files or entries: the parts are separated by the marker
// "=PART=" (the fuzzer learns it from the comparison), missing parts are empty and the last part
// keeps any further markers. Seed files are the parts joined with the marker.
inline QList<QByteArray> fuzzParts(const QByteArray& input, int count)
{
    static const QByteArray marker = QByteArrayLiteral("=PART=");
    QList<QByteArray> parts;
    int from = 0;
    while (parts.size() < count - 1) {
        const int at = input.indexOf(marker, from);
        if (at < 0)
            break;
        parts.append(input.mid(from, at - from));
        from = at + marker.size();
    }
    parts.append(input.mid(from));
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}
