/*
 * Measures a tree of boxes and then places it. Preferred sizes are gathered from the children
 * upwards, the width first and then the height for that width, and cached in each box. `Place`
 * works downwards: it finds the inner room, gives the children in the flow their slots in a line,
 * a grid or a stack, sets the anchored ones against the whole rectangle, and so reaches `Place` of
 * each child. A box that keeps its size stops there, so a change to its rules or content takes
 * effect only after `Forget`.
 */
#include "engine/ui/layout/layout_box.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace fizzwick {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// The part of a crowded row that is kept for the children that grow.
constexpr float kRoomForGrowers = 0.4f;

float Gaps(size_t count, float gap) {
    // The test also keeps a count of 0 from wrapping around, as `count` is unsigned.
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

float Total(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Takes the excess from the longest, so that a long text wraps before an icon or a short button gives way.
void ShrinkLongest(std::vector<float>& lengths, const std::vector<float>& least, float room) {
    if (Total(lengths) <= room) return;
    // A cap neither lengthens a box nor takes it below its least length.
    const auto capped = [&](size_t i, float cap) { return std::min(lengths[i], std::max(cap, least[i])); };
    float low = 0;
    float high = std::ranges::max(lengths);
    // Halves the interval until it has the cap under which the lengths fit. With 100, 60 and 20 in
    // a room of 140 and no least lengths, the cap nears 60, as 60 + 60 + 20 = 140. The tolerance
    // grows with `high`, because floats of large lengths lie too far apart to get within 0.005.
    while (high - low > std::max(0.005f, high * 1e-5f)) {
        const float cap = (low + high) / 2;
        float total = 0;
        for (size_t i = 0; i < lengths.size(); ++i) total += capped(i, cap);
        (total > room ? high : low) = cap;
    }
    // `low` is the side that fits. If even the least lengths are too much for the room, it is
    // still 0 and the boxes end at those.
    for (size_t i = 0; i < lengths.size(); ++i) lengths[i] = capped(i, low);
}

}  // namespace

void LayoutBox::Forget() {
    width_.reset();
    heightForWidth_.reset();
    // Makes the next `Place` go through the children even if the size is the same.
    placed_ = false;
}

LayoutBox::Boxes LayoutBox::InFlow() const {
    Boxes boxes = children_;
    std::erase_if(boxes, [](const LayoutBox* box) { return box->rules_.anchor.set; });
    return boxes;
}

// A fixed size beats both limits, and the minimum beats the maximum: a maximum of 50 with a
// minimum of 80 gives 80. Zero means not set. `ShareOut` passes 0 and infinity to learn the least
// and the largest length.
float LayoutBox::Limited(int axis, float length) const {
    if (rules_.size[axis] > 0) return rules_.size[axis];
    if (rules_.maxSize[axis] > 0) length = std::min(length, rules_.maxSize[axis]);
    return std::max(length, rules_.minSize[axis]);
}

float LayoutBox::PreferredWidth() {
    if (rules_.size.x > 0) return rules_.size.x;
    // The inset narrows the children only. Own content of 50, children of 40, an inset of 20 and a
    // padding of 10 give max(50, 60) + 10 = 70.
    if (!width_) width_ = Limited(kX, std::max(OwnWidth(), ChildrenWidth() + inset_.Sum().x) + rules_.padding.Sum().x);
    return *width_;
}

float LayoutBox::PreferredHeight(float width) {
    if (rules_.size.y > 0) return rules_.size.y;
    // Only the last width is remembered, so a question about another width measures again and
    // replaces it.
    if (!heightForWidth_ || heightForWidth_->x != width) {
        const float inner = std::max(0.0f, width - Frame().x);
        // Children that can scroll sideways are not squeezed, so their height is taken at the full
        // width they would like, as in `Place`.
        const float children = ChildrenHeight(scrolls_.x ? std::max(inner, ChildrenWidth()) : inner) + inset_.Sum().y;
        const float own = OwnHeight(std::max(0.0f, width - rules_.padding.Sum().x));
        heightForWidth_ = Vec2(width, Limited(kY, std::max(own, children) + rules_.padding.Sum().y));
    }
    return heightForWidth_->y;
}

float LayoutBox::Outer(int axis, float width) {
    return (axis == kX ? PreferredWidth() : PreferredHeight(width)) + rules_.margin.Sum()[axis];
}

// The child's own choice comes first, then this box's, then the default of the flow.
Align LayoutBox::AlignOf(const LayoutBox& child) const {
    if (child.rules_.alignSelf != Align::Auto) return child.rules_.alignSelf;
    if (rules_.align != Align::Auto) return rules_.align;
    return rules_.flow == Flow::Row ? Align::Center : Align::Stretch;
}

// In a room of 100, a box with margins of 10 and a preferred length of 60 takes 90 when stretched,
// and min(100, 70) - 10 = 60 otherwise. The limits come last, so a minimum can reach beyond the
// room.
float LayoutBox::LengthIn(int axis, float room, Align align, float width) {
    if (align != Align::Stretch) room = std::min(room, Outer(axis, width));
    return Limited(axis, std::max(0.0f, room - rules_.margin.Sum()[axis]));
}

float LayoutBox::ChildrenWidth() {
    const Boxes boxes = InFlow();
    float widest = 0, fixed = 0, shares = 0, perShare = 0;
    for (LayoutBox* box : boxes) {
        const float width = box->Outer(kX, 0);
        widest = std::max(widest, width);
        shares += box->rules_.grow;
        if (box->rules_.grow > 0) {
            // Growers are widened in proportion, so the one that wants most per share sets the
            // measure for all. Wishes of 60 with a grow of 1 and 80 with a grow of 2 make 60 per
            // share, 180 in all, and both wishes are met.
            perShare = std::max(perShare, width / box->rules_.grow);
        } else {
            fixed += width;
        }
    }
    if (rules_.flow == Flow::Row) return fixed + perShare * shares + Gaps(boxes.size(), rules_.gap.x);
    if (rules_.flow != Flow::Grid) return widest;
    // Without a number of columns, the grid would like all its children in one row.
    const size_t columns = rules_.columns > 0 ? static_cast<size_t>(rules_.columns) : boxes.size();
    return static_cast<float>(columns) * (rules_.cell.x > 0 ? rules_.cell.x : widest) + Gaps(columns, rules_.gap.x);
}

float LayoutBox::ChildrenHeight(float width) {
    const Boxes boxes = InFlow();
    std::vector<float> heights;
    if (rules_.flow == Flow::Grid) {
        const GridShape grid = ShapeOfGrid(boxes, width);
        for (size_t i = 0; i < boxes.size(); i += grid.columns) heights.push_back(HeightOfGridRow(boxes, i, grid));
    } else if (rules_.flow == Flow::Row) {
        // The widths have to be shared out first, just as `PlaceLine` will do it, so that each
        // height belongs to the width the child really gets.
        const std::vector<float> widths = ShareOut(boxes, kX, {width, 0});
        for (size_t i = 0; i < boxes.size(); ++i) {
            heights.push_back(boxes[i]->Outer(kY, boxes[i]->LengthIn(kX, widths[i], Align::Stretch, 0)));
        }
    } else {
        for (LayoutBox* box : boxes) heights.push_back(box->Outer(kY, box->LengthIn(kX, width, AlignOf(*box), 0)));
    }
    if (heights.empty()) return 0;
    // Next to or on top of each other, the tallest decides; the children of a column and the rows
    // of a grid add up.
    const bool sideBySide = rules_.flow == Flow::Row || rules_.flow == Flow::Stack;
    return sideBySide ? std::ranges::max(heights) : Total(heights) + Gaps(heights.size(), rules_.gap.y);
}

// Divides the room along the axis among the boxes, margins included. Those that don't grow get
// what they wish, shrunk if need be, and the growers share the rest.
std::vector<float> LayoutBox::ShareOut(const Boxes& boxes, int axis, Vec2 room) const {
    const float available = room[axis] - Gaps(boxes.size(), rules_.gap[axis]);
    std::vector<float> lengths, least;
    float shares = 0, growersWish = 0, growersNeed = 0;
    for (LayoutBox* box : boxes) {
        // On the vertical axis the wish depends on the width that the child will have, so that is
        // worked out first.
        const float wish = box->Outer(axis, box->LengthIn(kX, room.x, AlignOf(*box), 0));
        const float need = box->Limited(axis, 0) + box->rules_.margin.Sum()[axis];
        const bool grows = box->rules_.grow > 0;
        // A grower enters as 0, so that the shrinking below works on the others alone.
        lengths.push_back(grows ? 0 : wish);
        least.push_back(need);
        shares += box->rules_.grow;
        growersWish += grows ? wish : 0;
        growersNeed += grows ? need : 0;
    }
    // Across, the growers are promised their wish up to the kept part: of 500 available with a
    // wish of 300, 200 are kept and the others get 300. If the growers need more than that at
    // least, the need counts instead.
    const float kept = axis == kX ? std::min(growersWish, available * kRoomForGrowers) : 0;
    if (!boxes.empty()) ShrinkLongest(lengths, least, available - std::max(kept, growersNeed));

    // The growers share what is left. One held at its largest length takes no more, and its part goes to the others;
    // when every one of them is held, the rest stays free for the justification to place.
    float left = std::max(0.0f, available - Total(lengths));
    std::vector<bool> held(boxes.size(), false);
    // Goes round again after a box is held, since the changed rest can bring an earlier one to its
    // limit. With 300 left for two equal growers, one limited to 100 would get 150 and is held;
    // the other then gets 200.
    for (bool changed = true; changed && shares > 0;) {
        changed = false;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const LayoutBox& box = *boxes[i];
            if (box.rules_.grow <= 0 || held[i]) continue;
            const float most =
                box.Limited(axis, std::numeric_limits<float>::infinity()) + box.rules_.margin.Sum()[axis];
            if (left * box.rules_.grow / shares < most) continue;
            lengths[i] = std::max(least[i], most);
            held[i] = changed = true;
            left = std::max(0.0f, left - lengths[i]);
            shares -= box.rules_.grow;
        }
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->rules_.grow > 0 && !held[i]) {
            lengths[i] = std::max(least[i], left * boxes[i]->rules_.grow / shares);
        }
    }
    return lengths;
}

LayoutBox::GridShape LayoutBox::ShapeOfGrid(const Boxes& boxes, float width) const {
    if (rules_.columns > 0) {
        const auto columns = static_cast<size_t>(rules_.columns);
        // Three columns in a width of 320 with gaps of 10 get (320 - 20) / 3 = 100 each, and a
        // chosen cell is narrowed to that.
        const float share = std::max(0.0f, width - Gaps(columns, rules_.gap.x)) / static_cast<float>(columns);
        return {columns, rules_.cell.x > 0 ? std::min(rules_.cell.x, share) : share};
    }
    float cell = std::max(1.0f, rules_.cell.x);
    if (rules_.cell.x <= 0) {
        for (LayoutBox* box : boxes) cell = std::max(cell, box->Outer(kX, 0));
    }
    // The last column has no gap after it, so one is added to the width: cells of 100 with gaps of
    // 10 in 320 give 330.01 / 110, so 3 columns. The 0.01 keeps rounding from losing a column that
    // fits exactly.
    const float fitting = (width + rules_.gap.x + 0.01f) / std::max(1.0f, cell + rules_.gap.x);
    // There is at least one column, which the step in `ChildrenHeight` and the remainder in
    // `PlaceGrid` rely on.
    return {static_cast<size_t>(std::max(1.0f, fitting)), std::min(cell, width)};
}

float LayoutBox::HeightOfGridRow(const Boxes& boxes, size_t first, GridShape grid) const {
    if (rules_.cell.y > 0) return rules_.cell.y;
    float height = 0;
    // The last row may hold fewer boxes than there are columns.
    for (size_t i = first; i < std::min(first + grid.columns, boxes.size()); ++i) {
        height = std::max(height, boxes[i]->Outer(kY, boxes[i]->LengthIn(kX, grid.cellWidth, Align::Stretch, 0)));
    }
    return height;
}

int LayoutBox::Place(const Rect& rect) {
    // Only the size counts: the children's rectangles are relative to this box, so a mere move
    // leaves them valid. The new position is still stored before the early return.
    const bool unchanged = placed_ && glm::all(glm::lessThan(glm::abs(rect.Size() - rect_.Size()), Vec2(1e-3f)));
    rect_ = rect;
    if (unchanged) return 0;
    placed_ = true;

    Vec2 room = glm::max(rect.Size() - Frame(), 0.0f);
    // The width is widened before the height is asked for, because the height follows from it.
    if (scrolls_.x) room.x = std::max(room.x, ChildrenWidth());
    if (scrolls_.y) room.y = std::max(room.y, ChildrenHeight(room.x));
    // Picks for each axis: the whole content with its frame where the box scrolls, its own size
    // where it does not.
    extent_ = glm::mix(rect.Size(), room + Frame(), scrolls_);
    const Vec2 start = rules_.padding.Start() + inset_.Start();
    const Rect area{start, start + room};

    int count = 1;
    const Boxes boxes = InFlow();
    switch (rules_.flow) {
        case Flow::Row: count += PlaceLine(boxes, kX, area); break;
        case Flow::Column: count += PlaceLine(boxes, kY, area); break;
        case Flow::Grid: count += PlaceGrid(boxes, area); break;
        case Flow::Stack:
            for (LayoutBox* box : boxes) count += box->PlaceInSlot(area, AlignOf(*box), AlignOf(*box));
    }
    // Anchored children are measured against the whole rectangle, so padding, inset and scrolled
    // room do not touch them.
    for (LayoutBox* box : children_) {
        if (box->rules_.anchor.set) count += box->PlaceAtAnchor(rect.Size());
    }
    return count;
}

int LayoutBox::PlaceLine(const Boxes& boxes, int axis, const Rect& area) {
    const std::vector<float> lengths = ShareOut(boxes, axis, area.Size());
    float gap = rules_.gap[axis];
    const float spare = std::max(0.0f, area.Size()[axis] - Total(lengths) - Gaps(boxes.size(), gap));
    // `Gaps` with a gap of 1 counts the spaces: 60 spare among three boxes adds 30 to each of the
    // two.
    if (rules_.justify == Justify::Between && boxes.size() > 1) gap += spare / Gaps(boxes.size(), 1);

    int count = 0;
    Rect slot = area;
    slot.min[axis] += spare * FractionOf(rules_.justify, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        slot.max[axis] = slot.min[axis] + lengths[i];
        const Align across = AlignOf(*boxes[i]);
        // Along the line the slot already has the length that was shared out, so the box fills it;
        // its alignment matters only across.
        count +=
            boxes[i]->PlaceInSlot(slot, axis == kX ? Align::Stretch : across, axis == kX ? across : Align::Stretch);
        slot.min[axis] = slot.max[axis] + gap;
    }
    return count;
}

int LayoutBox::PlaceGrid(const Boxes& boxes, const Rect& area) {
    const GridShape grid = ShapeOfGrid(boxes, area.Size().x);
    // Only columns that hold a box count for the alignment, so two boxes in a grid of four columns
    // are aligned as a pair.
    const size_t used = std::min(grid.columns, boxes.size());
    const float spare = area.Size().x - static_cast<float>(used) * grid.cellWidth - Gaps(used, rules_.gap.x);
    const float left = area.min.x + spare * FractionOf(rules_.align, 0);

    int count = 0;
    Vec2 at = area.min;
    // The negative gap cancels the step to the next row, so that the first row begins at the top
    // of the area.
    Vec2 cell(grid.cellWidth, -rules_.gap.y);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i % grid.columns == 0) {
            at = {left, at.y + cell.y + rules_.gap.y};
            cell.y = HeightOfGridRow(boxes, i, grid);
        }
        count += boxes[i]->PlaceInSlot({at, at + cell}, Align::Stretch, Align::Stretch);
        at.x += cell.x + rules_.gap.x;
    }
    return count;
}

int LayoutBox::PlaceInSlot(const Rect& slot, Align alongX, Align alongY) {
    // The width comes first, as the preferred height depends on it.
    const float width = LengthIn(kX, slot.Size().x, alongX, 0);
    const Vec2 size(width, LengthIn(kY, slot.Size().y, alongY, width));
    // What is left over is divided by the alignment: a box of 120 centred in a slot of 200 begins
    // at 40.
    const Vec2 spare = slot.Size() - rules_.margin.Sum() - size;
    const Vec2 min =
        slot.min + rules_.margin.Start() + spare * Vec2(FractionOf(alongX, 0.5f), FractionOf(alongY, 0.5f));
    return Place({min, min + size});
}

int LayoutBox::PlaceAtAnchor(Vec2 parentSize) {
    const Anchor& anchor = rules_.anchor;
    const Rect area = rules_.margin.Inside({Vec2(0), parentSize});
    const Rect span{area.min + anchor.min * area.Size(), area.min + anchor.max * area.Size()};
    Vec2 min(0), size(0);
    for (const int axis : {kX, kY}) {
        // Different anchors span a part of the area: 0.25 and 0.75 of 400 reach from 100 to 300.
        // Equal ones mark a point, and the box keeps its preferred size.
        if (anchor.min[axis] != anchor.max[axis]) {
            // Held below the span, it lies where it aligns itself: in the middle unless it says otherwise.
            size[axis] = Limited(axis, std::max(0.0f, span.Size()[axis]));
            min[axis] = span.min[axis] + (span.Size()[axis] - size[axis]) * FractionOf(rules_.alignSelf, 0.5f);
            continue;
        }
        // The loop takes the horizontal axis first, so `size.x` is settled here.
        size[axis] = axis == kX ? PreferredWidth() : PreferredHeight(size.x);
        if (anchor.inside && area.Size()[axis] > 0) size[axis] = Limited(axis, std::min(size[axis], area.Size()[axis]));
        // Inside, the anchor also serves as the pivot, which keeps the box within the edge: at 1
        // in an area of 400, a box of 100 begins at 300.
        min[axis] = span.min[axis] - size[axis] * (anchor.inside ? anchor.min[axis] : rules_.pivot[axis]);
    }
    return Place({min, min + size});
}

}  // namespace fizzwick
