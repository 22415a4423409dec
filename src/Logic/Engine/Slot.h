#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Korvane {

/// Keeps objects that have been replaced until the host callback in which that happened has returned.
class RetiredObjects {
public:
    void Add(std::shared_ptr<void> object) { Objects.push_back(std::move(object)); }

    /// Only where none of their code can be running.
    void Release() {
        while (!Objects.empty())
            std::exchange(Objects, {}).clear();
    }

private:
    std::vector<std::shared_ptr<void>> Objects;
};

/// Holds the active object of a kind, or none. The object may replace itself from inside its own code.
template <class T>
class Slot {
public:
    explicit Slot(RetiredObjects& retired) : Retired(retired) {}
    Slot(const Slot&) = delete;

    Slot& operator=(std::shared_ptr<T> successor) {
        if (Object)
            Retired.Add(std::move(Object));
        Object = std::move(successor);
        return *this;
    }

    explicit operator bool() const { return Object != nullptr; }
    T* operator->() const { return Object.get(); }
    T* Get() const { return Object.get(); }
    std::shared_ptr<T> Share() const { return Object; }

private:
    RetiredObjects& Retired;
    std::shared_ptr<T> Object;
};

} // namespace Korvane
