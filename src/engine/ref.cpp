/*
 * Gives each tracked thing a slot in a shared table. Expiry raises the slot's generation, which
 * empties all copies of the old lifeline and frees the slot for reuse.
 */
#include "engine/ref.h"

#include <string>

namespace zv {
namespace {

std::vector<std::uint32_t> spareSlots;

} // namespace

MissingObject::MissingObject(std::string_view what) : std::runtime_error(std::string{what}) {}

void throwMissing(std::string_view what) {
    throw MissingObject(what);
}

Tracked::Tracked() {
    if (spareSlots.empty()) {
        lifeline_.slot_ = static_cast<std::uint32_t>(Lifeline::generations.size());
        Lifeline::generations.push_back(0);
    } else {
        lifeline_.slot_ = spareSlots.back();
        spareSlots.pop_back();
    }
    lifeline_.generation_ = Lifeline::generations[lifeline_.slot_];
}

void Tracked::expire() {
    // The destructor calls this again; a second pass would list the slot as spare twice.
    if (!lifeline_.alive())
        return;
    ++Lifeline::generations[lifeline_.slot_];
    spareSlots.push_back(lifeline_.slot_);
}

} // namespace zv
