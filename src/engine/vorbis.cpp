/*
 * Reads the length of an Ogg Vorbis file, or its samples. `vorbisLength` decodes no audio: it
 * checks the first page, then steps from page to page with `pageSize` until one is flagged as the
 * last. `decodeVorbis` leaves the work to stb_vorbis and copies the result into a `Pcm`.
 */
#include "engine/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <memory>

namespace zv {
namespace {

// Places within an Ogg page.
constexpr std::size_t flagsAt = 5;
constexpr std::size_t samplesSoFarAt = 6;
constexpr std::size_t segmentCountAt = 26;
constexpr std::size_t segmentSizesAt = 27;
constexpr unsigned lastPageFlag = 4;

// Places within the first page, which holds the Vorbis identification alone.
constexpr std::size_t signatureAt = 28;
constexpr std::size_t sampleRateAt = 40;
constexpr std::size_t firstPageSize = 58;
constexpr std::string_view signature = "\1vorbis";

// Starts from the highest byte: 0x44 0xAC becomes 0xAC44, which is 44100. The caller must make
// sure that the bytes are there.
std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size = 1) {
    std::uint64_t value = 0;
    while (size-- > 0)
        value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

/// Of the page that `bytes` begins with, if it is all there.
std::optional<std::size_t> pageSize(std::string_view bytes) {
    if (!bytes.starts_with("OggS") || bytes.size() < segmentSizesAt)
        return std::nullopt;
    const std::size_t segments = littleEndian(bytes, segmentCountAt);
    std::size_t size = segmentSizesAt + segments;
    // A page is its header, a table of sizes and the segments: one segment of 30 gives 27 + 1 + 30
    // = 58. If the table itself is cut off, `substr` yields less, but the count alone already
    // exceeds the bytes and the page is refused.
    for (const char segmentSize : bytes.substr(segmentSizesAt, segments))
        size += static_cast<unsigned char>(segmentSize);
    return size <= bytes.size() ? std::optional(size) : std::nullopt;
}

} // namespace

std::optional<float> vorbisLength(std::string_view file) {
    if (file.size() < firstPageSize || !file.substr(signatureAt).starts_with(signature))
        return std::nullopt;
    const auto sampleRate = static_cast<float>(littleEndian(file, sampleRateAt, 4));
    if (sampleRate == 0)
        return std::nullopt;

    while (const auto size = pageSize(file)) {
        // The last page's position counts samples per channel from the start, so 441000 at 44100 a
        // second makes 10 seconds.
        if (littleEndian(file, flagsAt) & lastPageFlag)
            return static_cast<float>(littleEndian(file, samplesSoFarAt, 8)) / sampleRate;
        // `pageSize` has checked that the whole page is present, so this cannot run past the end.
        file.remove_prefix(*size);
    }
    return std::nullopt;
}

std::optional<Pcm> decodeVorbis(std::string_view file) {
    Pcm pcm;
    short* samples = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                 static_cast<int>(file.size()), &pcm.channels, &pcm.sampleRate, &samples);
    // The decoder allocates with `malloc`; the owner frees the buffer on every way out.
    const std::unique_ptr<short, void (*)(void*)> owner(samples, std::free);
    if (frames <= 0 || pcm.channels > 2)
        return std::nullopt;
    // `frames` counts per channel, hence the product.
    pcm.samples.assign(samples, samples + std::ptrdiff_t{frames} * pcm.channels);
    return pcm;
}

} // namespace zv
