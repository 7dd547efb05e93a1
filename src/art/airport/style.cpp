/*
 * Holds the look of each airport in a table and finds the row that belongs to a given airport. The
 * terminal code works from such a row: it takes from it the kind of roof, the colours and the
 * share of wall in a facade. That share, the last number of a row, is measured against a bay of
 * 14, so 0.2 gives piers 2.8 wide.
 */
#include "art/airport/style.h"

#include <algorithm>

namespace zv {
namespace {

constexpr Colour rgb(std::uint32_t value) {
    return Colour::hex(value);
}

using enum Architecture;
using enum TowerShaft;

// clang-format off
constexpr std::pair<Airport, AirportStyle> styles[] = {
    // wall, plinth, frame, glass, roof, deck, accent, pier
    {Airport::KingstonJamaica, {"KINGSTON", pavilions, round,
     rgb(0xfbeccb), rgb(0xf0b95e), rgb(0xfffdf4), rgb(0x2f9db4), rgb(0xe2683f), rgb(0xe4dcc8), rgb(0x0f9277), 0.2f}},
    {Airport::TorontoIsland, {"TORONTO ISLAND", ferryDecks, round,
     rgb(0xf7f8f6), rgb(0x24406b), rgb(0xffffff), rgb(0x3b82b8), rgb(0x2f5d9b), rgb(0x8fb7b0), rgb(0xd8382e), 0.14f}},
    {Airport::RavodEdivider, {"ROCKY MOUNTAIN", tents, square,
     rgb(0xe2b98c), rgb(0xb3683f), rgb(0xf7f1e4), rgb(0x2f86a0), rgb(0x3c8f8c), rgb(0xcdbda2), rgb(0xb8492c), 0.18f}},
    {Airport::LaGuardia, {"LAGUARDIA", rotunda, round,
     rgb(0xf6ecd4), rgb(0x8d8478), rgb(0xf6f1e3), rgb(0x4a8cc4), rgb(0x58b39a), rgb(0xbdc0bf), rgb(0x1f4f9e), 0.36f}},
    {Airport::Vancouver, {"VANCOUVER", boathouse, square,
     rgb(0xd9a064), rgb(0x56616b), rgb(0xf4f1e8), rgb(0x3b93ab), rgb(0x6fae58), rgb(0xb79468), rgb(0x14608f), 0.12f}},
    {Airport::Castlegar, {"CASTLEGAR", lodge, square,
     rgb(0xd08c4a), rgb(0x9a968c), rgb(0xf0dfbd), rgb(0x5aa3c8), rgb(0x349068), rgb(0xa9a595), rgb(0xb5352a), 0.3f}},
    {Airport::LosAngeles, {"LOS ANGELES", waves, round,
     rgb(0xf8f6f0), rgb(0xe6dfd0), rgb(0xffffff), rgb(0x45aee6), rgb(0xe3eaf0), rgb(0xcfc9bd), rgb(0xee6a2c), 0.07f}},
    {Airport::Boston, {"BOSTON", brickVault, twinLegs,
     rgb(0xd4684a), rgb(0xb9b2a4), rgb(0xfbf6ea), rgb(0x5a9bcc), rgb(0x8fb0c6), rgb(0xd3cec3), rgb(0x25569c), 0.42f}},
};
// clang-format on

} // namespace

const AirportStyle& styleOf(Airport airport) {
    // Searches by the first half of each pair, so the order of the rows does not matter. An
    // airport needs a row before it is passed in, because the result is dereferenced at once. The
    // reference points into a constant table and stays valid for the whole run.
    return std::ranges::find(styles, airport, &std::pair<Airport, AirportStyle>::first)->second;
}

} // namespace zv
