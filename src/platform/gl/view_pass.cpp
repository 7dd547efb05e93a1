/*
 * Draws one view of the scene into the bound framebuffer. `begin` uploads the view's data and
 * clears its area; the sky, the meshes pass by pass and the effects follow. The passes work
 * together through the stencil: flat draws leave their rank in the low bits, stains are tested
 * against it, and shadows mark a bit of their own. The view's draws must be sorted by pass,
 * because `drawMeshes` finds each pass by binary search.
 */
#include "platform/gl/view_pass.h"

namespace zv::gl {
namespace {

// The highest rank doubles as a mask, so it has to be one less than a power of two, and small
// enough to leave the shadow bit free.
constexpr GLuint rankBits = Draw::highestRank;
constexpr GLuint shadowBit = 0x80;
constexpr GLuint allBits = rankBits | shadowBit;

// A full wave takes 2 pi / 0.9, or about 7 seconds.
constexpr float waveRadiansPerSecond = 0.9f;

/// In the order of `Surface`, and of `Blend`.
constexpr std::array<std::string_view, 7> surfaceMacros{"SOLID",  "GROUND",  "WATER", "UNLIT",
                                                        "SHADOW", "MARKING", "SLOPE"};
constexpr std::array<std::string_view, 3> blendMacros{"", "ALPHA", "ADDITIVE"};

/// Mirrors the block in shaders/common.glsl.
struct ViewBlock {
    Mat4 viewProjection;
    std::array<Vec4, 8> terms;
};

// The fourth part of each vector carries a number unrelated to the other three. The last vector
// starts with a ratio: light of 0.3 in shadow against 0.6 in the sun gives 0.5.
ViewBlock blockOf(const View& view, float seconds) {
    const Lighting& light = view.lighting;
    return {view.viewProjection,
            {{{view.eye, seconds},
              {light.toSun, light.wetness},
              {light.sunlight, light.fogOffset},
              {light.skylight, light.fogSlope},
              {light.groundlight, light.fogDensity},
              {light.zenith, std::sin(seconds * waveRadiansPerSecond)},
              {light.horizon, std::cos(seconds * waveRadiansPerSecond)},
              {light.inShadow() / light.inSun(), view.pixelAngle}}}};
}

// Coarse takes precedence over flat, and a solid surface with a rank becomes matt. Unused places
// stay empty, and `Programs` skips them. Rain changes the variant for ground alone, so other
// surfaces keep their programs when the weather turns.
Programs::Variant programFor(const Draw& draw, bool raining) {
    const std::string_view manner = draw.coarse ? "COARSE" : draw.rank > 0 ? "FLAT" : "";
    const bool matt = draw.rank > 0 && draw.surface == Surface::solid;
    return {"mesh",
            draw.coarse ? "coarse" : "mesh",
            {matt ? "MATT" : surfaceMacros[static_cast<std::size_t>(draw.surface)],
             blendMacros[static_cast<std::size_t>(draw.blend)], draw.texture ? "TEXTURED" : "", manner,
             raining && draw.surface == Surface::ground ? "WET" : ""}};
}

// The test compares the reference with the stored value, in the tested bits. A pixel that fails
// the stencil or depth test leaves the stencil as it was.
void setStencil(GLenum test, GLuint reference, GLuint testedBits, GLuint writtenBits) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(test, static_cast<GLint>(reference), testedBits);
    glStencilMask(writtenBits);
    glStencilOp(GL_KEEP, GL_KEEP, writtenBits ? GL_REPLACE : GL_KEEP);
}

void setState(const Draw& draw) {
    const auto rank = static_cast<GLuint>(draw.rank);
    switch (draw.pass) {
    case Pass::standing:
    case Pass::glass: glDisable(GL_STENCIL_TEST); break;
    // Flat draws write no depth, so rank decides which is on top, in whatever order they come.
    // Rank 3 replaces a stored 2, after which ranks 2 and 3 both fail. Rank 0 would never pass,
    // since the stencil is cleared to 0.
    case Pass::flat: setStencil(GL_GREATER, rank, rankBits, rankBits); break;
    // A stain of rank 2 shows on stored ranks 0 to 2 but not on 3. It writes nothing, so stains
    // can lie over one another.
    case Pass::stain: setStencil(GL_GEQUAL, rank, rankBits, 0); break;
    // The first shadow on a pixel sets the bit and later ones fail, so overlapping shadows darken
    // it only once.
    case Pass::shadow: setStencil(GL_NOTEQUAL, shadowBit, shadowBit, shadowBit); break;
    }

    if (draw.pass == Pass::shadow) {
        glEnable(GL_BLEND);
        // Multiplies what is already there: 0.8 under a shadow colour of 0.5 becomes 0.4.
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    } else if (draw.blend == Blend::opaque) {
        glDisable(GL_BLEND);
    } else {
        // Under this blending a colour with alpha 0 is simply added, so additive draws need no
        // function of their own.
        blendOver();
    }

    glDepthMask(draw.pass == Pass::standing);
    // A shadow may lie in the very plane of a standing floor.
    setEnabled(GL_POLYGON_OFFSET_FILL, draw.pass == Pass::shadow);
    setEnabled(GL_CULL_FACE, !draw.twoSided);
    // Mirroring reverses the order of the corners. Unless the front turned with it, culling would
    // drop the sides that face the viewer.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
}

// Two triangles for each four corners: the second quad gives 4, 5, 6 and 4, 6, 7.
std::vector<std::uint32_t> quadIndices(std::size_t quads) {
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * 6);
    for (std::uint32_t first = 0; first < quads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return indices;
}

} // namespace

ViewPass::ViewPass(Device& device) : device_(device) {
    using Corner = Billboards::Vertex;
    glBindVertexArray(billboardLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVertices_);
    feed<Corner>(0, 3, GL_FLOAT, offsetof(Corner, position));
    feed<Corner>(1, 2, GL_FLOAT, offsetof(Corner, uv));
    feed<Corner>(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, shade));
    feed<Corner>(3, 4, GL_UNSIGNED_BYTE, offsetof(Corner, highlight));
}

void ViewPass::draw(const View& view, float seconds) {
    begin(view, seconds);
    drawSky(view);
    // The sky came before this, and without the depth test nothing writes depth, so everything
    // after can cover it.
    glEnable(GL_DEPTH_TEST);
    // Standing meshes go first because they alone write the depth that the other passes are tested
    // against.
    drawMeshes(view, Pass::standing);
    drawMeshes(view, Pass::flat);
    device_.overlap();
    drawMeshes(view, Pass::stain);
    drawMeshes(view, Pass::shadow);
    drawMeshes(view, Pass::glass);
    glDisable(GL_STENCIL_TEST);
    drawBillboards(view.effects);
    glDisable(GL_DEPTH_TEST);
}

void ViewPass::begin(const View& view, float seconds) {
    const ViewBlock block = blockOf(view, seconds);
    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, viewBinding, uniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    fill(GL_ARRAY_BUFFER, instances_, view.instances, GL_STREAM_DRAW);
    // The bound vertex array must keep its own indices.
    fill(GL_COPY_WRITE_BUFFER, indices_, view.indices, GL_STREAM_DRAW);

    setViewport(view.area);
    // Clearing ignores the viewport but obeys the scissor, which `setViewport` has set to the
    // view's area.
    glEnable(GL_SCISSOR_TEST);
    // Clearing obeys the write masks as well, and an earlier view leaves depth writing off.
    glDepthMask(GL_TRUE);
    glStencilMask(allBits);
    const Vec3 backdrop = view.lighting.horizon;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    glDepthFunc(GL_LEQUAL);
    // Draws shadows slightly nearer to the viewer. It takes effect only where `setState` enables
    // it.
    glPolygonOffset(-0.25f, -2);
}

void ViewPass::drawMeshes(const View& view, Pass pass) {
    for (const Draw& draw : std::ranges::equal_range(view.draws, pass, {}, &Draw::pass))
        drawMesh(draw, view.lighting.wetness > 0);
    // Billboards are drawn after this without setting these themselves, so they rely on it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ViewPass::drawMesh(const Draw& draw, bool raining) {
    setState(draw);
    device_.programs.use(programFor(draw, raining));
    if (draw.texture)
        device_.uploads.bind(draw.texture, pictureUnit, Sampling::skin);
    device_.uploads.bind(draw.mesh);
    // Replaces the mesh's own indices in its vertex array. With a count of 0 the whole mesh is
    // drawn from its own.
    if (draw.indexCount > 0)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);

    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // An instance is fed as a row of `Vec4` inputs. OpenGL ES 3.0 has no parameter for the first
    // instance, so the byte offset selects it, and the inputs are set anew for each draw.
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        const GLuint input = Uploads::firstInstanceInput + row;
        feed<Instance>(input, 4, GL_FLOAT, draw.firstInstance * sizeof(Instance) + row * sizeof(Vec4));
        // Moves on once per instance instead of once per corner.
        glVertexAttribDivisor(input, 1);
    }
    device_.drawTriangles(draw.firstIndex, draw.indexCount > 0 ? draw.indexCount : draw.mesh->indices.size(),
                          draw.instanceCount);
}

void ViewPass::drawSky(const View& view) {
    // The horizon's colour from the clear is then the whole backdrop, and the clouds are left out
    // too.
    if (view.backdrop == Backdrop::plain)
        return;
    glDisable(GL_BLEND);
    device_.programs.use({"sky", "sky", {view.backdrop == Backdrop::overcast ? "OVERCAST" : ""}});
    device_.drawFan(4);
    drawBillboards(view.clouds);
    device_.overlap();
}

void ViewPass::drawBillboards(const Billboards& billboards) {
    const std::size_t quads = billboards.vertices.size() / 4;
    if (quads == 0)
        return;
    glBindVertexArray(billboardLayout_);
    if (quads > billboardRoom_) {
        // Room for twice the need spares a rebuild at each small growth: 100 quads make room for
        // 200, and 150 later on reuse it. The pattern of the indices never changes, so a larger
        // buffer serves any smaller number.
        billboardRoom_ = 2 * quads;
        fill(GL_ELEMENT_ARRAY_BUFFER, billboardIndices_, quadIndices(billboardRoom_), GL_STATIC_DRAW);
    }
    fill(GL_ARRAY_BUFFER, billboardVertices_, billboards.vertices, GL_STREAM_DRAW);
    blendOver();
    device_.programs.use({"billboard", "billboard"});
    device_.uploads.bind(billboards.atlas, pictureUnit, Sampling::atlas);
    device_.drawTriangles(0, quads * 6);
}

} // namespace zv::gl
