/*
 * Makes OpenGL copies of meshes and pictures when they are first bound, and finds them by the
 * original's address from then on. A mesh is uploaded once, a picture again whenever its revision
 * changes. The entries hold their originals weakly, so `sweep` can tell which are gone and drop
 * them, which deletes their OpenGL objects.
 */
#include "platform/gl/uploads.h"

namespace zv::gl {
namespace {

// Works on a copy and leaves alpha alone. Adding 127 rounds to the nearest: 200 at alpha 128 gives
// (25600 + 127) / 255 = 100.
std::vector<std::uint8_t> premultiplied(std::vector<std::uint8_t> bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * bytes[pixel + 3] + 127) / 255);
    return bytes;
}

void uploadCoverage(const Picture& picture) {
    // Rows of single bytes follow one another without gaps. At the usual alignment of 4, a row of
    // 5 pixels would be read as 8 bytes. Rgba rows are multiples of 4 anyway, so the setting may
    // stay.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.size.x, picture.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    // The one stored byte is read in all four channels, which amounts to white already multiplied
    // by its alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void uploadColours(Int2 size, const std::vector<std::uint8_t>& bytes) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

GLint filterFor(const Picture& picture, Sampling sampling) {
    // Coverage gets no mipmaps, and a filter that asks for them would leave the texture
    // incomplete.
    if (picture.format == Picture::Format::coverage)
        return GL_LINEAR;
    // Soft pictures hide the change from one mipmap to the next, and then a look-up costs half.
    const bool soft = sampling == Sampling::atlas || sampling == Sampling::data;
    return soft ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

} // namespace

void Uploads::bind(const SharedMesh& mesh) {
    const auto [entry, fresh] = meshes_.try_emplace(mesh.get());
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.layout);
    // Needed for known meshes too, since `ViewPass::drawMesh` may have put other indices into this
    // vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    if (!fresh)
        return;
    copy.original = mesh;
    fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
    // Each input takes its data from the array buffer bound at this moment, so the vertices must
    // be bound by now.
    feed<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    feed<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    feed<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    feed<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    feed<Vertex>(4, 1, GL_FLOAT, offsetof(Vertex, gloss));
}

void Uploads::bind(const Sprite& picture, GLint unit, Sampling sampling) {
    PictureCopy& copy = pictures_[picture.get()];
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // An empty optional equals no value, so the first bind always sets these. Later ones do so
    // only when the sampling changes.
    if (std::exchange(copy.sampling, sampling) != sampling) {
        const bool repeats = sampling == Sampling::skin || sampling == Sampling::data;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterFor(*picture, sampling));
    }
    if (std::exchange(copy.revision, picture->revision) == picture->revision)
        return;
    copy.original = picture;
    if (picture->format == Picture::Format::coverage)
        uploadCoverage(*picture);
    else
        uploadColours(picture->size,
                      sampling == Sampling::data ? picture->bytes : premultiplied(picture->bytes));
}

void Uploads::sweep() {
    const auto gone = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, gone);
    std::erase_if(pictures_, gone);
}

} // namespace zv::gl
