/*
 * Keeps preferences in a map in memory, which the getters read and the setters change; `save`
 * hands the backend a copy of the whole map.
 */
#include "engine/store.h"

#include <cmath>

namespace zv {
namespace {

template <class T>
T valueOf(const StoreEntries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    // Null for another type too: nothing is converted, so an int 5 reads as 0 through `getFloat`.
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
}

} // namespace

int Store::getInt(std::string_view key) const {
    return valueOf<int>(entries_, key);
}

float Store::getFloat(std::string_view key) const {
    return valueOf<float>(entries_, key);
}

std::string Store::getString(std::string_view key) const {
    return valueOf<std::string>(entries_, key);
}

void Store::setInt(std::string_view key, int value) {
    set(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        set(key, value);
}

void Store::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Store::set(std::string_view key, StoreValue value) {
    // Replaces a value of another type as well, so a key has one type at a time.
    entries_.insert_or_assign(std::string{key}, std::move(value));
}

void Store::save() {
    backend_.save(entries_);
}

void Store::deleteAll() {
    entries_.clear();
    backend_.erase();
}

} // namespace zv
