/*
 * Keeps the PIN lock as a small state machine: enterPin leads from waiting for the PIN to ready
 * or, after the last wrong attempt, to waiting for the PUK, which only unlock or setState ends.
 * With an empty PIN the card stays ready and accepts every code.
 */
#include "SimSubscriberCard.h"

namespace Vtl {

SimSubscriberCard::SimSubscriberCard(const QString& pin, const QString& puk)
    : m_pin(pin)
    , m_puk(puk)
    , m_state(pin.isEmpty() ? State_Ready : State_WaitsForPin)
{
}

void SimSubscriberCard::setState(State state)
{
    m_state = m_pin.isEmpty() ? State_Ready : state;
    if (m_state == State_WaitsForPin)
        m_attemptsLeft = kPinAttempts;
}

bool SimSubscriberCard::enterPin(const QString& pin)
{
    switch (m_state) {
    // A ready card compares the PIN but does not count a wrong one.
    case State_Ready: return m_pin.isEmpty() || pin == m_pin;
    case State_WaitsForPuk: return false;
    case State_WaitsForPin: break;
    }
    if (pin == m_pin) {
        m_state = State_Ready;
        m_attemptsLeft = kPinAttempts;
        return true;
    }
    // Wrong PINs take the count from 3 to 2, 1 and 0, where the card blocks.
    if (--m_attemptsLeft <= 0) {
        m_attemptsLeft = 0;
        m_state = State_WaitsForPuk;
    }
    return false;
}

bool SimSubscriberCard::unlock(const QString& puk, const QString& newPin)
{
    if (m_pin.isEmpty())
        return true;
    if (m_state != State_WaitsForPuk || puk != m_puk || newPin.isEmpty())
        return false;
    m_pin = newPin;
    m_state = State_Ready;
    m_attemptsLeft = kPinAttempts;
    return true;
}

bool SimSubscriberCard::changePin(const QString& oldPin, const QString& newPin)
{
    if (m_pin.isEmpty())
        return true;
    if (m_state != State_Ready || oldPin != m_pin || newPin.isEmpty())
        return false;
    m_pin = newPin;
    return true;
}

} // namespace Vtl
