/// References that never dangle. A `Ref` to an object or component reads as empty once that is destroyed, and
/// following an empty one throws `MissingObject`, which ends the step that needed it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zv {

/// Caught wherever the engine calls a component, logged, and counted as a broken step.
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(std::string_view what);
};

[[noreturn]] void throwMissing(std::string_view what);

/// Tells whether one `Tracked` thing still exists. Free to copy, and safe to keep for ever.
class Lifeline {
public:
    bool alive() const { return slot_ != 0 && generations[slot_] == generation_; }

private:
    friend class Tracked;

    static inline std::vector<std::uint32_t> generations{0};

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of all that a `Ref` can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline lifeline() const { return lifeline_; }

protected:
    Tracked();
    ~Tracked() { expire(); }

    /// Empties every reference now, ahead of the destructor.
    void expire();

private:
    Lifeline lifeline_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return lifeline_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return lifeline_.alive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifeline_.alive())
            throwMissing(std::source_location::current().function_name());
        return *target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

} // namespace zv
