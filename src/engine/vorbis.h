/// Reads Ogg Vorbis files that are held in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    /// The channels interleaved.
    std::vector<std::int16_t> samples;
};

/// In seconds, from the pages' headers alone, which is far cheaper than opening a decoder. Nothing for a file
/// that is cut short or of another kind.
std::optional<float> vorbisLength(std::string_view file);

/// Nothing for a damaged file, or one of more than two channels. Safe on any thread.
std::optional<Pcm> decodeVorbis(std::string_view file);

} // namespace zv
