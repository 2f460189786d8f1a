#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform::win32 {

// Keeps one handler attached to an event for as long as it lives: its end detaches the handler,
// so that a handler never runs after the object it works on, whatever the order in which the
// window and its builder's parts go. Move-only.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (disconnect_) {
            std::exchange(disconnect_, {})();
        }
    }

private:
    std::function<void()> disconnect_;
};

// An event of a window or control, which raises at most one handler: the one last connected,
// while its connection lives. An event with no handler raises nothing.
template <typename Signature>
class Event;

template <typename Result, typename... Args>
class Event<Result(Args...)> {
public:
    [[nodiscard]] Connection Connect(std::function<Result(Args...)> handler) {
        slot_->handler = std::move(handler);
        const unsigned generation = ++slot_->generation;
        return Connection([slot = std::weak_ptr<Slot>(slot_), generation] {
            // A handler connected since stays.
            if (const std::shared_ptr<Slot> held = slot.lock();
                held && held->generation == generation) {
                held->handler = nullptr;
            }
        });
    }

    explicit operator bool() const { return static_cast<bool>(slot_->handler); }

    // The handler is called through a copy of itself, so that one that ends its own
    // connection runs to its end.
    Result operator()(Args... args) const {
        const std::function<Result(Args...)> handler = slot_->handler;
        return handler(std::forward<Args>(args)...);
    }

private:
    struct Slot {
        std::function<Result(Args...)> handler;
        unsigned generation = 0;
    };
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace platform::win32
