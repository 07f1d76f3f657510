/*
 * Maps a state number to one letter and back through the table kLetters, where the state is the
 * index of its letter. The order of the letters therefore has to follow the state values.
 */
#include "Vtl15CmrXr9State_Entire.h"

#include "Vtl15CmsXr9State.h"

#include <QtCore/QDebug>

#include <cstring>

namespace Vtl15 {

Vtl15CmrXr9State_Entire::Vtl15CmrXr9State_Entire(Vtl15CmsXr9State* record)
    : m_record(record)
{
}

Vtl15CmrXr9State_Entire::~Vtl15CmrXr9State_Entire() = default;

bool Vtl15CmrXr9State_Entire::isSizeValid(const QByteArray& bytes) const
{
    return bytes.size() == 1;
}

Status Vtl15CmrXr9State_Entire::serialize(QByteArray& output)
{
    const int state = m_record->state();
    // The state indexes the table directly, so a value outside the range must stop here.
    if (state < Vtl15CmsXr9State::State_Connected || state > Vtl15CmsXr9State::State_DeviceLocked) {
        qWarning() << "invalid argument:" << state;
        return Status_ArgumentInvalid;
    }
    output = QByteArray(1, Vtl15CmsXr9State::kLetters[state]);
    return Status_Ok;
}

Status Vtl15CmrXr9State_Entire::deserialize(const QByteArray& input)
{
    if (!isSizeValid(input)) {
        qWarning() << "invalid size."
                   << "e:" << 1 << "a:" << input.size();
        return Status_SizeInvalid;
    }
    const char* letters = Vtl15CmsXr9State::kLetters;
    // strchr also matches the terminating zero, which would turn a zero byte into a state past the
    // last letter; hence the test before it.
    const char* found = input.at(0) == '\0' ? nullptr : std::strchr(letters, input.at(0));
    if (!found) {
        qWarning() << "invalid argument:" << int(quint8(input.at(0)));
        return Status_ArgumentInvalid;
    }
    m_record->setState(int(found - letters));
    return Status_Ok;
}

} // namespace Vtl15
