#pragma once

// Owning wrappers of OpenGL ES 3.0 objects. All of them need the GL context to be current, also when they are
// destroyed.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <glm/fwd.hpp>

#include "engine/render/texture.h"

namespace fizzwick::gl {

/// The name of a GL object, and the way to delete it.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name() = default;
    Name(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    Name& operator=(Name other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Name() {
        if (id_ != 0) deleter_(id_);
    }

    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
};

/// A linked pair of shaders.
class Program {
public:
    /// The sources come without `#version` and precision lines; `prelude` (defines, shared code) goes before both.
    /// Throws `Error` with `name` and the compiler's log.
    Program(std::string_view name, std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

    /// Reads assets/shaders/NAME.vert and NAME.frag.
    static Program Load(std::string_view name, std::string_view prelude = {});

    void Use() const;

    /// Set a uniform of the program in use. A name that the shaders do not use is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat4& value);

    /// Makes a uniform block read the buffer bound by `Buffer::BindAsBlock(slot)`.
    void SetBlock(const char* block, unsigned slot);

private:
    int Location(std::string_view uniform);

    Name name_;
    std::map<std::string, int, std::less<>> locations_;
};

/// Vertices, indices or uniforms on the GPU.
class Buffer {
public:
    enum class Kind { Vertices, Indices, Uniforms };
    enum class Usage { Static, EveryFrame };

    explicit Buffer(Kind kind, Usage usage = Usage::EveryFrame);

    /// Replaces the contents with those of a vector, array or span. Indices attach to the vertex array that is bound.
    template <class Range>
    void Upload(const Range& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }
    void Bind() const;
    void BindAsBlock(unsigned slot) const;

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Name name_;
    unsigned target_;
    Usage usage_;
};

/// Where a shader's input `location` finds its value in a vertex.
struct Attribute {
    /// `Byte` is unsigned, and reads as 0 to 1.
    enum class Type { Float, Byte };

    unsigned location;
    int components;
    std::size_t offset;
    Type type = Type::Float;
};

/// The buffers and layout that a draw call reads.
class VertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();

    void Bind() const;
    /// Binds this array and points `attributes` at `buffer`, starting from its element `first`.
    void Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                Step step = Step::PerVertex, std::size_t first = 0);

private:
    Name name_;
};

enum class Format { Rgba8, Rgb10, Depth };

/// Pixels on the GPU. A `Depth` texture is read with a shadow sampler.
class Texture2D {
public:
    Texture2D(int width, int height, Format format = Format::Rgba8, Sampling sampling = {});

    /// Sends whole rows as they are, starting at `firstRow`.
    void Upload(std::span<const Pixel> rows, int firstRow = 0);
    void Bind(unsigned unit = 0) const;

    unsigned Id() const { return name_.Id(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Name name_;
    int width_;
    int height_;
    bool mipmaps_;
};

/// Something to draw into other than the window.
class Framebuffer {
public:
    Framebuffer(int width, int height);

    /// Draws colour or depth into `texture`, which must outlive the drawing.
    void Attach(const Texture2D& texture, Format format = Format::Rgba8);
    /// Adds colour or depth that cannot be sampled, with `samples` per pixel (0 for plain).
    void AddStorage(Format format, int samples = 0);

    /// Draws go here from now on, and cover all of it.
    void Bind() const;
    /// Copies the colour to `target`, of the same size, averaging the samples.
    void ResolveTo(const Framebuffer& target) const;
    /// Copies the colour, pixel for pixel, into the bound framebuffer with its lower left corner there.
    void CopyToBound(glm::ivec2 corner) const;
    /// The colour, with GL's bottom row first.
    Bitmap Read() const;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Name name_;
    Name colorStorage_;
    Name depthStorage_;
    int width_;
    int height_;
};

}  // namespace fizzwick::gl
