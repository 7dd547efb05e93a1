/// Which of a voice's clips make up a read-back. Clips are given by resource name, within the voice's folder.
#pragma once

#include <string_view>
#include <vector>

namespace zv {

using ClipNames = std::vector<std::string_view>;

/// The noise behind the pilot's words.
inline constexpr std::string_view cockpitClip = "cockpit";

/// Every clip of a voice.
ClipNames voiceClipNames();

/// The callsign ("STB512"), then the phrase of a key ("line_up"), then the runway ("12R" or "RUNWAY 12R").
/// An empty text adds nothing, nor does an unknown key or character; an unknown airline is "roger".
ClipNames readBack(std::string_view csign, std::string_view rep, std::string_view rwy);

} // namespace zv
