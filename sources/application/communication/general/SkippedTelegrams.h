#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>

namespace Vtl15 {

// The inner telegrams a simulator link keeps out of a transport container: taken out before the
// container is sent and put back afterwards at their former positions, unanswered.
template <typename Telegram>
class SkippedTelegrams
{
public:
    // Removes from telegrams every one for which skip holds; remembers where each was.
    template <typename Predicate>
    static SkippedTelegrams takeOut(QList<Telegram>& telegrams, Predicate skip)
    {
        SkippedTelegrams taken;
        QList<Telegram> kept;
        for (int i = 0; i < telegrams.size(); ++i) {
            if (skip(telegrams.at(i)))
                taken.m_taken.append(qMakePair(i, telegrams.at(i)));
            else
                kept.append(telegrams.at(i));
        }
        telegrams = kept;
        return taken;
    }

    // Puts the taken telegrams back at their former positions.
    void putBack(QList<Telegram>& telegrams) const
    {
        for (const auto& taken : m_taken)
            telegrams.insert(qMin(taken.first, telegrams.size()), taken.second);
    }

    int count() const { return m_taken.size(); }

private:
    // (former position, telegram) in ascending positions.
    QList<QPair<int, Telegram>> m_taken;
};

} // namespace Vtl15
