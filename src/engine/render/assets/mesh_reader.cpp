/*
 * Builds mesh data from a tree of markup, or from a shape written in one line. The tree is walked
 * from the top down, each element handing its style and the matrices of its places to its
 * children. A shape then yields one part for each matrix, sorted into sections by slot and bones.
 * Finishing turns the sections into pieces and uses the assembly up. A <Far> fills a second
 * assembly of the same kind, which is finished along with the first and shares its list of bones.
 */
#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/assets/readers.h"

namespace fizzwick {
namespace {

/// What a part takes over from the groups round it.
struct PartStyle {
    std::optional<Color> color;
    std::optional<float> shade;
    float glow = 0;
    float metallic = 0;
    float gloss = 0.6f;
    bool underside = true;
    int slot = 0;
    std::string bones;
};

// Clamped before scaling, so that a value out of range cannot wrap round in the byte: 0.6 gives
// 153, and 1.5 gives 255.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

// A shade that was set wins. Without one, a part with a color keeps it at full strength, and one
// without is darkened by its glow: a glow of 0.75 leaves a shade of 0.25. The byte after the color
// is 0 for a part with its own color and 255 for one without.
Finish FinishOf(const PartStyle& style) {
    // What glows is dark underneath, or the paint would muddy the light.
    const float shade = style.shade.value_or(style.color ? 1 : 1 - style.glow);
    const Color color = style.color.value_or(Color()) * shade;
    return {{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
            ToByte(style.color ? 0 : 1),
            ToByte(style.glow),
            ToByte(style.metallic),
            ToByte(style.gloss)};
}

// Overwrites only what the element names, so the rest stays as inherited. A value replaces the
// inherited one and is not combined with it: a glow of 0.5 inside a group with 0.8 is 0.5.
void ReadStyle(AttributeReader& reader, PartStyle& style) {
    reader.Read("color", style.color);
    reader.Read("shade", style.shade);
    reader.Read("glow", style.glow);
    reader.Read("metallic", style.metallic);
    reader.Read("gloss", style.gloss);
    reader.Read("underside", style.underside);
    reader.Read("slot", style.slot);
    reader.Read("bone", style.bones);
}

/// Two numbers are a point in the plane, or the width and height of something round.
Vec3 ParseUpToThree(std::string_view text, bool isSize) {
    // With exactly two numbers, "2 3" becomes 2, 3, 2 as a size and 2, 3, 0 as a point. Any other
    // count is left to the parser of Vec3.
    if (SplitWords(text).size() != 2) return ParseField<Vec3>(text);
    const Vec2 two = ParseField<Vec2>(text);
    return {two, isSize ? two.x : 0};
}

Shape ReadShape(AttributeReader& reader, const MarkupElement& element) {
    Shape shape;
    // The tag itself names the kind of shape, so a tag that is no kind fails here, blamed on the
    // element.
    shape.kind = element.source.Blame("", [&] { return ParseField<Shape::Kind>(element.tag); });
    if (const MarkupAttribute* size = reader.Take("size"))
        shape.size = size->source.Blame("size", [&] { return ParseUpToThree(size->value, true); });
    if (const MarkupAttribute* points = reader.Take("points")) {
        // Commas part the points and blanks part their numbers: "0 0, 1 0, 1 2" is three points
        // with z at 0.
        for (const std::string_view point : Split(points->value, ',')) {
            shape.points.push_back(points->source.Blame("points", [&] { return ParseUpToThree(point, false); }));
        }
    }
    reader.Read("bevel", shape.bevel);
    reader.Read("round", shape.round);
    reader.Read("thickness", shape.thickness);
    reader.Read("arc", shape.arc);
    reader.Read("sides", shape.sides);
    reader.Read("taper", shape.taper);
    // Validated only once every attribute is in, since it judges the shape as a whole.
    element.source.Blame(element.tag, [&] { shape.Validate(); });
    return shape;
}

/// Each of `places` again for every one of `copies`.
std::vector<Mat4> Multiplied(const std::vector<Mat4>& copies, const std::vector<Mat4>& places) {
    // The copy stands on the left, so it moves what has already been placed. Two copies of three
    // places give six matrices, and an empty list on either side gives none.
    std::vector<Mat4> all;
    for (const Mat4& copy : copies) {
        for (const Mat4& place : places) all.push_back(copy * place);
    }
    return all;
}

template <class Place>
std::vector<Mat4> Copies(int count, Place place) {
    std::vector<Mat4> copies;
    // A negative count must not reach the cast, where it would become an enormous size. It yields
    // an empty list instead.
    copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) copies.push_back(place(static_cast<float>(i)));
    return copies;
}

/// Where an element stands within its parent: once, or several times if it is repeated, turned round or mirrored.
std::vector<Mat4> ReadPlaces(AttributeReader& reader, const SourceLine& source) {
    Vec3 position(0);
    Quat rotation = kNoRotation;
    Vec3 scale(1);
    int count = 1;
    Vec3 step(0);
    int around = 1;
    std::string mirror;
    reader.Read("position", position);
    reader.Read("rotation", rotation);
    reader.Read("scale", scale);
    reader.Read("count", count);
    reader.Read("step", step);
    reader.Read("around", around);
    reader.Read("mirror", mirror);
    // One product finds a zero on any of the three axes, while negative scales pass. A count or
    // around below 1 would leave no places, and the element would vanish without a word.
    if (scale.x * scale.y * scale.z == 0 || count < 1 || around < 1) source.Fail("scale, count and around cannot be 0");

    // A point is scaled first, then rotated, then moved. The step is added to the position,
    // outside the rotation, so the row runs along the parent's axes: position 1 0 0, step 2 0 0
    // and count 3 stand at x = 1, 3 and 5.
    std::vector<Mat4> places = Copies(count, [&](float i) {
        return glm::scale(glm::translate(Mat4(1), position + step * i) * glm::mat4_cast(rotation), scale);
    });
    // Turns the whole row about the parent's origin, not about each copy's own centre. An around
    // of 4 uses 0, 90, 180 and 270 degrees, and with a count of 3 that makes 12 places.
    places = Multiplied(
        Copies(around,
               [&](float i) { return glm::mat4_cast(FromEuler({0, 360 * i / static_cast<float>(around), 0})); }),
        places);
    // Each letter doubles the list, keeping what is there and adding its reflection through the
    // parent's origin plane: "xz" makes four places out of one.
    for (const char axis : mirror) {
        // The letter becomes a matrix index from 0 to 2 below, so anything else must be stopped
        // here.
        if (axis < 'x' || axis > 'z') source.Fail("mirror takes the letters x, y and z");
        Mat4 flipped(1);
        flipped[axis - 'x'][axis - 'x'] = -1;
        places = Multiplied({Mat4(1), flipped}, places);
    }
    return places;
}

/// Sorts the parts of a mesh into sections, by material slot and bones.
class MeshAssembly {
public:
    // The style comes by value, so what this element changes reaches its children but not its
    // siblings.
    void Add(const MarkupElement& element, PartStyle style, const std::vector<Mat4>& parents) {
        AttributeReader reader(element);
        reader.Take("name");
        ReadStyle(reader, style);
        if (style.slot < 0) element.source.Fail("slots count from 0");
        const std::vector<Mat4> places = Multiplied(parents, ReadPlaces(reader, element.source));

        if (element.tag == "Mesh" || element.tag == "Group") {
            for (const MarkupElement& child : element.children) {
                if (child.tag != "Far") {
                    Add(child, style, places);
                } else if (element.tag != "Mesh" || far_) {
                    child.source.Fail("a <Far> stands once, in the <Mesh> itself");
                } else {
                    AddFar(child, style, places);
                }
            }
        } else {
            if (!element.children.empty()) element.source.Fail("only a <Group> holds other parts");
            const Shape shape = ReadShape(reader, element);
            // The first part with a given slot and bones creates its section. The map keeps
            // sections sorted by that key, so the order of the pieces does not depend on the order
            // in the markup.
            for (const Mat4& place : places)
                sections_[{style.slot, style.bones}].push_back({shape, place, FinishOf(style), style.underside});
        }
        // Has to wait for ReadShape, which asks for the attributes of the shape itself; any
        // earlier and a size or bevel would be rejected.
        reader.RejectTheRest();
    }

    // Callable only on an assembly that is being given up, because the parts are moved out of its
    // sections.
    MeshData Finish() && {
        MeshData mesh;
        AddPieces(mesh);
        if (far_) {
            // The stand-in moves with the same bones, so that a renderer binds them once for both.
            auto far = std::make_shared<MeshData>();
            // The far mesh starts from the near one's names, so that BoneIndex finds those and
            // appends new ones behind them. With a and b near, and b and c far, b stays 1 and c
            // becomes 2. The longer list is then copied back, and the near indices still hold.
            far->boneNames = std::move(mesh.boneNames);
            far_->AddPieces(*far);
            mesh.boneNames = far->boneNames;
            mesh.far = std::move(far);
            mesh.farBelow = farBelow_;
        }
        return mesh;
    }

private:
    void AddFar(const MarkupElement& element, const PartStyle& style, const std::vector<Mat4>& places) {
        AttributeReader reader(element);
        reader.Read("below", farBelow_);
        reader.RejectTheRest();
        // The threshold starts at 0, so leaving the attribute out fails here as well.
        if (farBelow_ <= 0) element.source.Fail("a <Far> needs `below`, in pixels for one unit");
        far_ = std::make_unique<MeshAssembly>();
        for (const MarkupElement& child : element.children) far_->Add(child, style, places);
        if (!far_->HasParts()) element.source.Fail("a <Far> needs parts of its own");
    }

    bool HasParts() const { return !sections_.empty(); }

    void AddPieces(MeshData& mesh) {
        // Bones named together share one section: "left right" gives two pieces that point to the
        // same geometry and differ only in the bone index.
        for (auto& [key, parts] : sections_) {
            const auto& [slot, bones] = key;
            const auto section = std::make_shared<const MeshSection>(std::move(parts));
            if (bones.empty()) mesh.pieces.push_back({section, slot});
            for (const std::string_view bone : SplitWords(bones))
                mesh.pieces.push_back({section, slot, BoneIndex(mesh, bone)});
        }
    }

    static int BoneIndex(MeshData& mesh, std::string_view bone) {
        const auto index = static_cast<std::size_t>(std::ranges::find(mesh.boneNames, bone) - mesh.boneNames.begin());
        // A bone not found yields the old size as its index, which is just where the new name
        // lands.
        if (index == mesh.boneNames.size()) mesh.boneNames.emplace_back(bone);
        return static_cast<int>(index);
    }

    std::map<std::pair<int, std::string>, std::vector<MeshPart>> sections_;
    std::unique_ptr<MeshAssembly> far_;
    float farBelow_ = 0;
};

MeshData Assemble(const MarkupElement& element, const PartStyle& style) {
    MeshAssembly assembly;
    // Starts from a single identity matrix; with an empty list of parents no part would get a
    // place.
    assembly.Add(element, style, {Mat4(1)});
    return std::move(assembly).Finish();
}

}  // namespace

MeshData ReadMesh(const MarkupElement& element) {
    return Assemble(element, {});
}

MeshData ReadShapeText(std::string_view text) {
    const SourceLine source{std::make_shared<const std::string>(text), 1};
    const std::vector<std::string_view> words = SplitWords(text);
    MarkupElement element{.tag = std::string(words.front()), .source = source};
    for (const std::string_view word : std::span(words).subspan(1)) {
        const std::vector<std::string_view> sides = Split(word, '=');
        if (sides.size() != 2) throw Error("\"{}\" is not of the form name=1,2,3", word);
        // Blanks already part the attributes here, so commas stand for blanks and semicolons for
        // commas: "0,0;1,0;1,2" becomes "0 0,1 0,1 2". Commas have to go first, or the new ones
        // would be turned into blanks too.
        element.attributes.push_back(
            {std::string(sides[0]), ReplaceAll(ReplaceAll(sides[1], ",", " "), ";", ","), source});
    }
    // A lone shape is all paint, and all of it takes the material's emission.
    return Assemble(element, {.shade = 1.0f, .glow = 1});
}

}  // namespace fizzwick
