#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh/geometry.h"

namespace fizzwick {

/// A rounded primitive, centred on the origin, that can be turned into triangles at any fineness. docs/rendering.md
/// says which members each kind reads.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Star, Tube, Plane, Quad, Disc };

    Kind kind = Kind::Box;
    Vec3 size{1};
    /// The radius of its edges. Without one, it follows from the size.
    std::optional<float> bevel;
    /// The radius of the corners of its outline, where that is more than the bevel.
    float round = 0;
    std::optional<float> thickness;
    /// How far it goes round, in degrees, centred on +Z.
    float arc = 360;
    /// The flat faces of a turned shape, or the points of a star.
    int sides = 0;
    /// The width at the top, as a share of that at the bottom.
    float taper = 1;
    /// Outlines use X and Y; a tube's path uses all three.
    std::vector<Vec3> points;

    /// Throws if the members do not make a shape.
    void Validate() const;
    /// A turned shape whose sides are not given has at least this many round a whole turn.
    static constexpr int kFewestSides = 6;

    /// Triangles that stay within `tolerance` of the true surface.
    Geometry Tessellate(float tolerance, int fewestSides = kFewestSides) const;
};

}  // namespace fizzwick
