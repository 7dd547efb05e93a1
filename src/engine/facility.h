/// The engine has one clock, one store, one screen and so on. Each is a `Facility`: it is owned by the
/// `Engine`, and reached through the accessor that its own header declares, so a file's includes say which
/// facilities it uses.
#pragma once

#include <cassert>

namespace zv {

template <class T>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    static T& instance() {
        assert(current && "no Engine is running");
        return static_cast<T&>(*current);
    }

protected:
    Facility() {
        assert(!current && "only one Engine can run at a time");
        current = this;
    }
    ~Facility() { current = nullptr; }

private:
    static inline Facility* current = nullptr;
};

} // namespace zv
