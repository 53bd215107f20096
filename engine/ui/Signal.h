#pragma once
// A list of listeners a widget calls (onClick, onValueChanged, ...). Listeners are added, removed
// by id and cleared; while the signal is being dispatched those changes wait until the dispatch
// is over, so a listener may remove itself or others, or add new ones, safely. A listener removed
// during a dispatch still hears that dispatch; one added during it hears the next.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint32_t;

template <typename... A> class Signal {
public:
    using Fn = std::function<void(A...)>;

    ListenerId Add(Fn fn) {
        ListenerId id = ++lastId_;
        if (depth_ > 0)
            pending_.push_back({Op::Add, id, std::move(fn)});
        else
            entries_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(ListenerId id) {
        if (depth_ > 0)
            pending_.push_back({Op::Remove, id, {}});
        else
            std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() {
        if (depth_ > 0)
            pending_.push_back({Op::Clear, 0, {}});
        else
            entries_.clear();
    }
    size_t Count() const { return entries_.size(); }

    void Invoke(A... args) {
        ++depth_;
        // The vector does not change during the dispatch (changes are pending), so indices hold.
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].fn) entries_[i].fn(args...);
        if (--depth_ == 0) ApplyPending();
    }

private:
    enum class Op { Add, Remove, Clear };
    struct Entry {
        ListenerId id;
        Fn fn;
    };
    struct Pending {
        Op op;
        ListenerId id;
        Fn fn;
    };
    void ApplyPending() {
        auto ops = std::move(pending_);
        pending_.clear();
        for (auto& p : ops) {
            if (p.op == Op::Add)
                entries_.push_back({p.id, std::move(p.fn)});
            else if (p.op == Op::Remove)
                std::erase_if(entries_, [&](const Entry& e) { return e.id == p.id; });
            else
                entries_.clear();
        }
    }
    std::vector<Entry> entries_;
    std::vector<Pending> pending_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

} // namespace engine
