/// A type's name as it is written in the source, for the log.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace zv {

inline std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return name ? name.get() : type.name();
}

} // namespace zv
