/// Keeps a list of every existing `T`, oldest first, for the systems that visit them all.
#pragma once

#include <algorithm>
#include <vector>

namespace zv {

template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    /// `visit` must not add or remove a `T`.
    template <class Visit>
    static void forEach(Visit&& visit) {
        for (Roster* member : members)
            visit(static_cast<T&>(*member));
    }

protected:
    Roster() { members.push_back(this); }
    // Scenes are taken down newest first, so the search from the back is short.
    ~Roster() { members.erase(std::find(members.rbegin(), members.rend(), this).base() - 1); }

private:
    static inline std::vector<Roster*> members;
};

} // namespace zv
