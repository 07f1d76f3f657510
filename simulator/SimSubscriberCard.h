#pragma once

#include <QtCore/QString>

namespace Vtl {

// The SIM card in a simulated analyzer's GSM modem: a card locked with a PIN waits for it after
// the analyzer starts; three wrong PINs block it until its PUK and a new PIN are given. A card
// without a PIN is ready from the start and takes whatever it is sent. Not thread-safe: the
// analyzer calls it under its own mutex.
class SimSubscriberCard
{
public:
    enum State : int {
        State_Ready = 0,
        State_WaitsForPin = 1,
        State_WaitsForPuk = 2
    };

    // Wrong PINs a card takes before it asks for its PUK.
    static constexpr int kPinAttempts = 3;

    SimSubscriberCard() = default;
    // An empty pin: a card without PIN lock.
    SimSubscriberCard(const QString& pin, const QString& puk);

    State state() const { return m_state; }
    // Puts the card in a state, as of an analyzer switched on with a card in it (a card
    // without PIN never waits for one); a card set to wait for its PIN has all its attempts.
    void setState(State state);
    QString pin() const { return m_pin; }
    int attemptsLeft() const { return m_attemptsLeft; }

    // The codes as the modem passes them on; false when the card refuses them (a wrong code,
    // a card that waits for another code).
    bool enterPin(const QString& pin);
    bool unlock(const QString& puk, const QString& newPin);
    bool changePin(const QString& oldPin, const QString& newPin);

private:
    QString m_pin;
    QString m_puk;
    State m_state = State_Ready;
    int m_attemptsLeft = kPinAttempts;
};

} // namespace Vtl
