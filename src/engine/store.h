/// The preference store: integers, floats and strings by key. A key that is missing, or holds another type,
/// reads as 0 or empty. Changes live in memory until `save`, which returns at once.
#pragma once

#include "engine/facility.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zv {

using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// Where the store is kept between runs. This base keeps it in memory, which serves tests.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    virtual StoreEntries load() { return saved_; }
    /// Must not make the caller wait for a disk.
    virtual void save(StoreEntries entries) { saved_ = std::move(entries); }
    /// Forgets all that was saved, spare copies included.
    virtual void erase() { saved_.clear(); }

private:
    StoreEntries saved_;
};

class Store : public Facility<Store> {
public:
    explicit Store(StoreBackend& backend) : backend_(backend), entries_(backend.load()) {}

    bool has(std::string_view key) const { return entries_.contains(key); }

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, int value);
    /// A value that is not finite is not stored.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);

    void save();
    /// Removes every key, from the disk too.
    void deleteAll();

private:
    void set(std::string_view key, StoreValue value);

    StoreBackend& backend_;
    StoreEntries entries_;
};

inline Store& store() {
    return Store::instance();
}

} // namespace zv
