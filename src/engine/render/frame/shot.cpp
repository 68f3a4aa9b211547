/*
 * Counts what a shot costs to draw, from its finished batches.
 */
#include "engine/render/frame/shot.h"

namespace fizzwick {

int Shot::DrawCalls() const {
    return static_cast<int>(shadows.batches.size() + opaque.size() + transparent.size() + quadBatches.size());
}

int Shot::Triangles() const {
    int triangles = 2 * static_cast<int>(quads.size());
    // Pointers, since a braced list of the vectors themselves would copy them.
    for (const auto* batches : {&shadows.batches, &opaque, &transparent}) {
        for (const MeshBatch& batch : *batches) triangles += batch.geometry->TriangleCount() * batch.instanceCount;
    }
    return triangles;
}

}  // namespace fizzwick
