/*
 * Looks up, by airport, the map point at the centre of each radar panel and the scale to draw at.
 */
#include "presentation/radar/calibration.h"

namespace zv {
namespace {

// Both radars of one airport. The rows are found by the airport's index, so they must stay in the
// order of the Airport enum; the array's size does not check that.
struct Row {
    RadarCalibration radar;
    RadarCalibration asde;
};

// clang-format off
const std::array<Row, allAirports.size()> calibrations{{
    {{{ 5398,  5001}, 0.01611f},     {{ 4214,  5106}, 0.11647f}}, // KingstonJamaica
    {{{ 4268,  4268}, 0.01614f},     {{ 4081,  4184}, 0.11f}},    // TorontoIsland
    {{{12934,  -267}, 0.01896f},     {{12904,  -467}, 0.09997f}}, // RavodEdivider
    {{{14551,    59}, 0.0169f},      {{14068,   164}, 0.10321f}}, // LaGuardia
    {{{ 5081,  5790}, 0.035f},       {{ 4891,  5996}, 0.30f}},    // Vancouver: any closer would lose gate 1
    {{{ 1259, -1841}, 0.01606f},     {{ 1200, -1877}, 0.111f}},   // Castlegar
    {{{16254, -5161}, 0.019f},       {{16167, -5103}, 0.0715f}},  // LosAngeles
    {{{16578, -5409}, 0.017740382f}, {{15845, -5580}, 0.08179f}}, // Boston
}};
// clang-format on

} // namespace

// At standard width, a point 1000 units east of Castlegar's origin lies 16.06 panel units right of
// the centre.
RadarCalibration radarCalibration(Airport airport) {
    return calibrations[indexOf(airport)].radar;
}

RadarCalibration asdeCalibration(Airport airport) {
    return calibrations[indexOf(airport)].asde;
}

} // namespace zv
