#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Korvane {

/// The lifetime of an object's callbacks. Threads, key listeners and handlers that were registered through a scope
/// end with it, so they may capture their owner.
class Scope {
public:
    /// Expires when the scope ends.
    using Token = std::weak_ptr<const void>;

    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { End(); }

    /// Ends the scope for good, ahead of its destruction.
    void End();
    bool HasEnded() const { return !Alive; }
    Token GetToken() const { return Alive; }

    /// Runs `cleanUp` when the scope ends, or at once if it has. The latest runs first.
    void OnEnd(std::function<void()> cleanUp);

    /// Wraps a callback that the host keeps, so that it does nothing once the scope has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = GetToken(), callback = std::move(callback)]<class... Arguments>(Arguments&&... arguments) {
            using Result = std::invoke_result_t<const Callback&, Arguments...>;
            return token.expired() ? Result() : callback(std::forward<Arguments>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> Alive = std::make_shared<bool>();
    std::vector<std::function<void()>> CleanUps;
};

} // namespace Korvane
