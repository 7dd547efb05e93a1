/// The graphics card's copies of meshes and pictures. Each is made when first drawn, and kept for as long as
/// anybody holds the original.
#pragma once

#include "engine/graphics/mesh.h"
#include "platform/gl/handles.h"

#include <map>
#include <optional>

namespace zv::gl {

enum class Sampling {
    /// Does not repeat. Its colours are multiplied by its alpha, so that no fringe shows when it is scaled.
    sprite,
    /// The same, for the soft motifs of billboards.
    atlas,
    /// Like a sprite, but repeats.
    skin,
    /// Repeats, and its channels are numbers that have nothing to do with one another.
    data,
};

class Uploads {
public:
    /// The first input of a mesh's vertex array that is left for the instances.
    static constexpr GLuint firstInstanceInput = 5;

    /// Binds its vertex array and its indices.
    void bind(const SharedMesh& mesh);
    void bind(const Sprite& picture, GLint unit, Sampling sampling);
    /// Frees the copies of all that is gone. Call it before each frame, since an address may be used again.
    void sweep();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };
    struct PictureCopy {
        std::weak_ptr<const Picture> original;
        Texture texture;
        std::optional<std::uint32_t> revision;
        std::optional<Sampling> sampling;
    };

    std::map<const Mesh*, MeshCopy> meshes_;
    std::map<const Picture*, PictureCopy> pictures_;
};

} // namespace zv::gl
