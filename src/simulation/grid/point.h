#pragma once

// Grid coordinates, and how they map to the world: one unit a cell, with the centre cell at the origin.

#include <algorithm>
#include <optional>
#include <string>

#include "simulation/grid/direction.h"
#include "simulation/types.h"

namespace fizzwick::Simulation {

/// (0, 0) is the bottom left cell; Y grows upward. Whether a point is on the grid is for GridBounds to say.
struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Point operator*(Point a, int scale) { return {a.X * scale, a.Y * scale}; }

    void Describe(auto& field) {
        field("X", X);
        field("Y", Y);
    }
};

inline std::string ToString(Point point) {
    return '(' + std::to_string(point.X) + ", " + std::to_string(point.Y) + ')';
}

/// One step in a direction; (0, 0) for anything but a single direction.
constexpr Point Offset(Direction direction) {
    switch (direction) {
        case Direction::Right: return {1, 0};
        case Direction::Left: return {-1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        default: return {};
    }
}

constexpr FPVector2 ToVector(Point offset) {
    return {offset.X, offset.Y};
}

constexpr void SnapToGrid(FPVector2& position, Axis axis) {
    if (axis != Axis::Y) position.X = Round(position.X);
    if (axis != Axis::X) position.Y = Round(position.Y);
}

/// The size of a match's grid, and the conversions that depend on it.
class GridBounds {
public:
    constexpr GridBounds(int width, int height) : width_(width), height_(height) {}

    constexpr int Width() const { return width_; }
    constexpr int Height() const { return height_; }
    constexpr int CellCount() const { return width_ * height_; }
    /// Half the width and half the height.
    constexpr Point Centre() const { return {width_ / 2, height_ / 2}; }

    constexpr bool OutOfBounds(Point p) const { return p.X < 0 || p.Y < 0 || p.X >= width_ || p.Y >= height_; }

    /// Row by row, for points on the grid.
    constexpr int IndexOf(Point point) const { return point.Y * width_ + point.X; }
    constexpr Point PointAt(int index) const { return {index % width_, index / width_}; }

    /// None at the edge, and for anything but a single direction.
    constexpr std::optional<Point> GetNeighbor(Point point, Direction direction) const {
        const Point neighbor = point + Offset(direction);
        if (neighbor == point || OutOfBounds(neighbor)) return std::nullopt;
        return neighbor;
    }

    /// Visits the grid's points in the square around `centre`, column by column from the bottom left.
    void ForEachAround(Point centre, int range, std::invocable<Point> auto&& visit) const {
        const Point last = {std::min(centre.X + range, width_ - 1), std::min(centre.Y + range, height_ - 1)};
        for (int x = std::max(centre.X - range, 0); x <= last.X; ++x) {
            for (int y = std::max(centre.Y - range, 0); y <= last.Y; ++y) visit(Point{x, y});
        }
    }

    constexpr FPVector2 ToWorld(Point point) const { return ToVector(point - Centre()); }

    /// The cell under a position. Halfway between two, the even world coordinate wins.
    constexpr Point NearestPoint(FPVector2 at) const { return Centre() + Point{RoundToInt(at.X), RoundToInt(at.Y)}; }
    constexpr Point FloorPoint(FPVector2 at) const { return Centre() + Point{FloorToInt(at.X), FloorToInt(at.Y)}; }

    /// With an even width or height this lies one cell off the grid.
    constexpr FPVector2 MaxWorld() const { return ToVector(Centre()); }
    constexpr FPVector2 MinWorld() const { return -MaxWorld(); }

    constexpr FPVector2 Clamp(FPVector2 position) const {
        const FPVector2 max = MaxWorld();
        return {std::clamp(position.X, -max.X, max.X), std::clamp(position.Y, -max.Y, max.Y)};
    }

private:
    int width_;
    int height_;
};

}  // namespace fizzwick::Simulation
