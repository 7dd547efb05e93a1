/// The tests of this folder are seeded, and quick as they stand.
/// `--gtest_repeat=N --gtest_shuffle` makes them a long hunt, with a new seed for each round.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace zv {

inline std::uint64_t seedOfRound() {
    return GTEST_FLAG_GET(shuffle)
               ? static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())
               : 1;
}

} // namespace zv
