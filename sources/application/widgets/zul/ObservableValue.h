#pragma once

#include <QtCore/QList>

#include <functional>
#include <memory>

namespace Zul {

// A value with listeners: set() replaces the value and calls every listener, in subscription
// order, only when the new value differs. A listener lives in a Subscription, which takes it off
// the list when destroyed; the value must outlive its subscriptions. GUI thread.
template <typename T>
class ObservableValue
{
public:
    using Listener = std::function<void(const T&)>;

    class Subscription
    {
    public:
        Subscription(ObservableValue& observed, Listener listener)
            : m_observed(observed)
            , m_listener(std::make_unique<Listener>(std::move(listener)))
        {
            m_observed.m_listeners.append(m_listener.get());
        }
        ~Subscription() { m_observed.m_listeners.removeAll(m_listener.get()); }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        ObservableValue& m_observed;
        std::unique_ptr<Listener> m_listener;
    };

    ObservableValue() = default;
    explicit ObservableValue(T value)
        : m_value(std::move(value))
    {
    }
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& value() const { return m_value; }

    // Always true. A listener may subscribe or unsubscribe others: the list is copied first.
    bool set(const T& value)
    {
        if (value == m_value)
            return true;
        m_value = value;
        const QList<Listener*> listeners = m_listeners;
        for (Listener* listener : listeners) {
            if (m_listeners.contains(listener))
                (*listener)(m_value);
        }
        return true;
    }

    int listenerCount() const { return m_listeners.size(); }

private:
    T m_value{};
    QList<Listener*> m_listeners;
};

} // namespace Zul
