// Events as the object model raises them: handlers are connected with
// Connect, which returns a Connection that disconnects when destroyed, and
// are called synchronously, in connection order, on the caller's thread.
// By-reference event arguments are plain C++ references (Args may be T&).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    Connection(Connection &&o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
    Connection &operator=(Connection &&o) noexcept
    {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = nullptr;
            d();
        }
    }
    // Keeps the handler connected for the life of the event.
    void Release() { disconnect_ = nullptr; }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    [[nodiscard]] Connection Connect(Handler handler)
    {
        const uint64_t id = ++state_->nextId;
        state_->handlers.push_back({id, std::move(handler)});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock()) {
                for (auto &slot : s->handlers)
                    if (slot.id == id)
                        slot.handler = nullptr; // removed lazily, safe during a raise
                s->dirty = true;
            }
        });
    }

    // Calls every handler connected before the call began, in order. A handler
    // disconnected by an earlier handler of the same raise is not called.
    // Exceptions of a handler propagate to the raiser.
    void Raise(Args... args)
    {
        auto keep = state_;
        ++keep->raising;
        struct Guard {
            std::shared_ptr<State> s;
            ~Guard()
            {
                if (--s->raising == 0 && s->dirty) {
                    std::erase_if(s->handlers, [](const Entry &sl) { return !sl.handler; });
                    s->dirty = false;
                }
            }
        } guard{keep};
        const size_t n = keep->handlers.size();
        for (size_t i = 0; i < n; ++i) {
            if (i >= keep->handlers.size())
                break;
            auto h = keep->handlers[i].handler; // copy: the slot list may grow meanwhile
            if (h)
                h(args...); // lvalues: every handler sees the same values
        }
    }

    size_t HandlerCount() const
    {
        size_t n = 0;
        for (const auto &s : state_->handlers)
            if (s.handler)
                ++n;
        return n;
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> handlers;
        uint64_t nextId = 0;
        int raising = 0;
        bool dirty = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace platform
