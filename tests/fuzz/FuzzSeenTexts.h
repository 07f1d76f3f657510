#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

// The texts a fuzz target has already put through an expensive check that gives the same answer
// for the same text (a written file read back into a fresh object), kept as SHA-1 digests.
// Remembering a text allocates nothing: libFuzzer runs an input a second time, with a leak
// check, whenever it leaves more allocations than it frees, and a set that grew with each new
// text would have every such input run twice. When the room is used up, further texts are
// simply not remembered.
class FuzzSeenTexts
{
public:
    using Digest = std::array<char, 20>;

    static constexpr std::size_t kCapacity = std::size_t(1) << 16;

    FuzzSeenTexts() { m_digests.reserve(kCapacity); }

    static Digest digestOf(const QByteArray& text)
    {
        const QByteArray hash = QCryptographicHash::hash(text, QCryptographicHash::Sha1);
        Digest digest{};
        std::memcpy(digest.data(), hash.constData(), digest.size());
        return digest;
    }

    bool contains(const Digest& digest) const
    {
        return std::binary_search(m_digests.begin(), m_digests.end(), digest);
    }

    void insert(const Digest& digest)
    {
        const auto at = std::lower_bound(m_digests.begin(), m_digests.end(), digest);
        if ((at != m_digests.end() && *at == digest) || m_digests.size() == kCapacity)
            return;
        m_digests.insert(at, digest);
    }

private:
    // Sorted; reserved up front, so an insertion only moves digests.
    std::vector<Digest> m_digests;
};
