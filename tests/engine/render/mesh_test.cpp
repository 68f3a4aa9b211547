/*
 * Turns mesh descriptions into triangles and checks their signed volume, triangle counts and error
 * messages against known values. A description is either one line of shorthand, such as "Box
 * size=2", or the path of a named mesh in a file that the test writes first. The tolerance handed
 * to TrianglesOf decides how coarse the result is, so the same shape is measured close up and from
 * afar.
 */
#include <numbers>

#include "engine/render/assets/render_assets.h"
#include "engine/render/render_fixture.h"

namespace fizzwick {
namespace {

using MeshTest = RenderFixture;

constexpr float kPi = std::numbers::pi_v<float>;

// Returns the first piece only, so a shape has to fit in one piece to be measured whole. at(0)
// throws when the mesh has none.
const Geometry& TrianglesOf(std::string_view mesh, float tolerance) {
    return *Mesh::Parse(mesh)->pieces.at(0).section->Triangles(tolerance);
}

/// A hole, or a triangle that faces the wrong way, spoils this.
float Volume(const Geometry& geometry) {
    // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to the
    // solid's. The offset cancels out for a closed mesh. Without it, a missing face whose plane
    // runs through the origin would count as zero and go unnoticed.
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            return geometry.vertices[geometry.indices[i + n]].position + Vec3(1, 2, 3);
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndHaveTheirTrueVolume) {
    // The box with bevel 0.5 adds up a core of 1, six slabs of 0.5, twelve quarter cylinders and
    // eight corners that make one ball. The tube's sleeve has no caps, so its sum lacks their
    // third: pi/3 instead of pi/2.
    const std::pair<const char*, float> cases[] = {
        {"Box size=1,2,3 bevel=0", 6},
        {"Box size=2 bevel=0.5", 1 + 3 + 3 * kPi / 4 + kPi / 6},
        {"Box size=2,1,1 bevel=0 round=0.5", 1 + kPi / 4},
        {"Box size=1 bevel=9", kPi / 6},
        {"Sphere size=1,2,3", kPi},
        {"Capsule size=1,2", kPi / 4 + kPi / 6},
        {"Cylinder size=2,1 bevel=0 taper=0.5", kPi * 1.75f / 3},
        {"Cylinder size=2,1 bevel=0 sides=4", 2},
        {"Cone size=2,3 bevel=0", kPi},
        {"Torus size=3 thickness=1", kPi * kPi / 2},
        {"Lathe points=0,0;2,0;2,1;1,1;1,2;0,2 bevel=0", 5 * kPi},
        {"Extrude points=0,0;0,2;1,2;1,1;2,1;2,0 thickness=1 bevel=0", 3},
        {"Star size=2 sides=4 thickness=1 bevel=0", std::sqrt(2.0f)},
        {"Tube points=0,0,0;0,2,0 thickness=1",
         kPi / 3 + kPi / 3},  // Two balls, and a sleeve that counts for two thirds.
        {"Box size=1 bevel=0 position=2,0,0 mirror=x", 2},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(Volume(TrianglesOf(shape, 0.001f)), volume, volume * 0.015f) << shape;
        // Coarse curves may lose volume, but a shape turned inside out would come out negative and
        // a collapsed one near zero.
        EXPECT_GT(Volume(TrianglesOf(shape, 1)), volume * 0.3f) << shape;
        for (const MeshVertex& vertex : TrianglesOf(shape, 0.05f).vertices)
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3) << shape;
    }
}

TEST_F(MeshTest, FromAfarCurvesCoarsenAndSmallPartsGo) {
    Write("meshes/test",
          "<Meshes><Mesh name='riveted'><Box bevel='0.1'/><Sphere size='0.04' position='0 0.5 0' "
          "around='4'/></Mesh></Meshes>");
    // 44 is the box alone with a one-step bevel: 12 triangles on the faces, 24 along the edges and
    // 8 at the corners. At 0.25 the bevel goes too and 12 remain.
    EXPECT_EQ(TrianglesOf("test/riveted", 0.04f).TriangleCount(), 44);
    EXPECT_EQ(TrianglesOf("test/riveted", 0.25f).TriangleCount(), 12);
    EXPECT_GT(TrianglesOf("test/riveted", 0.002f).TriangleCount(),
              TrianglesOf("Box bevel=0.1", 0.002f).TriangleCount());
    EXPECT_EQ(TrianglesOf("Box bevel=0 underside=false", 0.1f).TriangleCount(), 10);
    // A part that is small for the tolerance is still drawn when it is the whole mesh.
    EXPECT_GT(TrianglesOf("Sphere size=0.05", 0.25f).TriangleCount(), 0);
}

TEST_F(MeshTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Cube/>", "\"Cube\" is not one of Box"},
        {"<Box bevle='1'/>", "<Box> has no \"bevle\""},
        {"<Box size='1 0 1'/>", "Box: size, thickness and arc must be above 0"},
        {"<Lathe points='0 0'/>", "Lathe: this shape needs at least 2 points"},
        {"<Box mirror='w'/>", "mirror takes"},
        {"<Box color='mauve'/>", "color: there is no colour"},
        {"<Far><Box/></Far>", "a <Far> needs `below`"},
        {"<Group><Far below='9'><Box/></Far></Group>", "a <Far> stands once, in the <Mesh> itself"},
        {"<Far below='9'/>", "a <Far> needs parts of its own"},
    };
    int number = 0;
    for (const auto& [part, problem] : cases) {
        const std::string file = fmt::format("bad{}", ++number);
        Write("meshes/" + file, fmt::format("<Meshes>\n<Mesh name='it'>\n{}</Mesh></Meshes>", part));
        EXPECT_THAT([&] { Mesh::Parse(file + "/it"); }, FailsSaying(fmt::format("{}.xml:3: {}", file, problem)));
    }
    EXPECT_THAT([] { Mesh::Parse("showcase/teapot"); }, FailsSaying("showcase.xml has no <Mesh name=\"teapot\">"));
    EXPECT_THAT([] { Mesh::Parse("Box 1 2"); }, FailsSaying("name=1,2,3"));
}

TEST_F(MeshTest, EveryMeshMaterialAndProfileOfTheGameLoads) {
    EXPECT_GT(app.Get<RenderAssets>().CheckAll(), 20);
}

}  // namespace
}  // namespace fizzwick
