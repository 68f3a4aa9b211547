/*
 * Turns a parsed markup element into a material or a post-processing profile, one attribute at a
 * time. Each read notes its name as known, found or not, and an absent attribute leaves the field
 * at its default. The check for unknown attributes has to run last, because it objects to whatever
 * has not been asked for by then.
 */
#include <fmt/ranges.h>

#include "engine/render/assets/readers.h"

namespace fizzwick {

const MarkupAttribute* AttributeReader::Take(std::string_view name) {
    // Noted before the lookup, so an absent attribute counts as known too and is listed in the
    // message of RejectTheRest. The view is kept without a copy, so the text of `name` must
    // outlive the reader, as a string literal does.
    known_.push_back(name);
    return element_.Find(name);
}

void AttributeReader::RejectTheRest() const {
    for (const MarkupAttribute& attribute : element_.attributes) {
        if (std::ranges::count(known_, attribute.name) > 0) continue;
        attribute.source.Fail(
            fmt::format("<{}> has no \"{}\", only {}", element_.tag, attribute.name, fmt::join(known_, ", ")));
    }
}

MaterialData ReadMaterial(const MarkupElement& element) {
    MaterialData material;
    AttributeReader reader(element);
    // Makes the name known without using its value here; otherwise RejectTheRest would object to
    // it.
    reader.Take("name");
    // The blend goes through a setter, so it is read into a local first, and SetBlend is not
    // called at all without the attribute.
    if (SurfaceBlend blend{}; reader.Read("blend", blend)) material.SetBlend(blend);
    reader.Read("color", material.baseColor);
    reader.Read("emission", material.emissionColor);
    reader.Read("metallic", material.metallic);
    reader.Read("gloss", material.gloss);
    reader.Read("burn", material.burnAmount);
    reader.Read("fluidAlpha", material.fluidAlpha);
    reader.Read("alphaMultiplier", material.alphaMultiplier);
    reader.Read("checker", material.checkerColor);
    reader.Read("edge", material.edgeColor);
    reader.Read("edgeWidth", material.edgeWidth);
    reader.Read("map", material.baseMap);
    reader.Read("emissionMap", material.emissionMap);
    reader.Read("mapOffset", material.mapOffset);
    reader.Read("mapScale", material.mapScale);
    reader.Read("unlit", material.unlit);
    reader.Read("doubleSided", material.doubleSided);
    reader.Read("castShadows", material.castShadows);
    reader.Read("queue", material.renderQueue);
    reader.RejectTheRest();
    return material;
}

PostProfile ReadPostProfile(const MarkupElement& element) {
    PostProfile profile;
    AttributeReader reader(element);
    reader.Take("name");
    reader.Read("bloom", profile.bloom);
    reader.Read("bloomThreshold", profile.bloomThreshold);
    reader.Read("vignette", profile.vignette);
    reader.Read("exposure", profile.exposure);
    reader.Read("contrast", profile.contrast);
    reader.Read("saturation", profile.saturation);
    reader.Read("tint", profile.tint);
    reader.RejectTheRest();
    return profile;
}

}  // namespace fizzwick
