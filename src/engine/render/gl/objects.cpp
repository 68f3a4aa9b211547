/*
 * Wraps GL programs, buffers, vertex arrays, textures and framebuffers in objects that pair each
 * GL name with the function that deletes it. Most calls work through GL's current bindings and
 * leave them changed, so the order of calls matters: a program must be in use before its uniforms
 * are set, and a buffer must be bound before attributes can refer to it. Textures are edited on a
 * unit of their own, and binding a framebuffer also sets the viewport to its size. Shaders that
 * fail to compile or link throw an error with GL's log.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <bit>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "base/error.h"
#include "base/files.h"

namespace fizzwick::gl {
namespace {

// GLSL ES wants the version on the very first line, so `Compile` puts this before everything else.
// Fragment shaders have no default precision for floats, nor has any stage for shadow samplers.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Textures are made and filled on a unit of their own, so that those bound for a draw stay bound.
constexpr unsigned kEditingUnit = 15;

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

std::string InfoLog(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Zeroed, so that an empty log reads as an empty string. Longer logs are cut to 2047
    // characters.
    std::array<GLchar, 2048> log{};
    read(id, log.size(), nullptr, log.data());
    return log.data();
}

Name Compile(std::string_view name, GLenum stage, std::string_view prelude, std::string_view body) {
    Name shader(glCreateShader(stage), [](GLuint id) { glDeleteShader(id); });
    // The `#line` directive makes GL count lines from the start of the body, so that errors match
    // the shader file and not the header and prelude.
    const std::string source = fmt::format("{}{}\n#line 1\n{}", kHeader, prelude, body);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    // On a throw, `shader` goes out of scope and its deleter frees the GL shader.
    if (!compiled)
        throw Error("shader {}.{}: {}", name, stage == GL_VERTEX_SHADER ? "vert" : "frag",
                    InfoLog(shader.Id(), glGetShaderInfoLog));
    return shader;
}

GLenum TargetOf(Buffer::Kind kind) {
    if (kind == Buffer::Kind::Uniforms) return GL_UNIFORM_BUFFER;
    return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

GLenum StorageOf(Format format) {
    if (format == Format::Depth) return GL_DEPTH_COMPONENT24;
    return format == Format::Rgb10 ? GL_RGB10_A2 : GL_RGBA8;
}

GLenum AttachmentOf(Format format) {
    return format == Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : name_(glCreateProgram(), [](GLuint id) { glDeleteProgram(id); }) {
    // The shader's name is deleted at the end of this statement, but GL keeps an attached shader
    // until the program no longer needs it.
    glAttachShader(name_.Id(), Compile(name, GL_VERTEX_SHADER, prelude, vertex).Id());
    glAttachShader(name_.Id(), Compile(name, GL_FRAGMENT_SHADER, prelude, fragment).Id());
    glLinkProgram(name_.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(name_.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw Error("shader {}: {}", name, InfoLog(name_.Id(), glGetProgramInfoLog));
}

Program Program::Load(std::string_view name, std::string_view prelude) {
    const auto read = [name](std::string_view stage) {
        return ReadTextFile(AssetPath(fmt::format("shaders/{}.{}", name, stage)));
    };
    return {name, read("vert"), read("frag"), prelude};
}

void Program::Use() const {
    glUseProgram(name_.Id());
}

// The `Set` functions write to the program in use, so `Use` has to come first. GL ignores location
// -1, so setting a uniform that the shader does not use has no effect.
void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const glm::mat4& value) {
    // GLM and GL both store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::SetBlock(const char* block, unsigned slot) {
    const GLuint index = glGetUniformBlockIndex(name_.Id(), block);
    // A block that the shader does not use has no index, and binding it would be a GL error.
    // Unlike `Set`, this needs no `Use` before it.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(name_.Id(), index, slot);
}

int Program::Location(std::string_view uniform) {
    // Locations are fixed once a program is linked, so each is asked for once. A missing uniform's
    // -1 is remembered too.
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(name_.Id(), name.c_str());
}

Buffer::Buffer(Kind kind, Usage usage)
    : name_(Generate(glGenBuffers), [](GLuint id) { glDeleteBuffers(1, &id); }),
      target_(TargetOf(kind)),
      usage_(usage) {}

void Buffer::Bind() const {
    // Binding an index buffer also changes the vertex array bound at the time, so the right array
    // has to be bound first.
    glBindBuffer(target_, name_.Id());
}

void Buffer::BindAsBlock(unsigned slot) const {
    // `slot` has to match the one given to `Program::SetBlock` for the shader to read this buffer.
    glBindBufferBase(GL_UNIFORM_BUFFER, slot, name_.Id());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    // Replaces the whole storage, so the size may differ from one upload to the next, and draws
    // already issued keep the old contents.
    glBufferData(target_, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage_ == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray() : name_(Generate(glGenVertexArrays), [](GLuint id) { glDeleteVertexArrays(1, &id); }) {}

void VertexArray::Bind() const {
    glBindVertexArray(name_.Id());
}

void VertexArray::Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                         Step step, std::size_t first) {
    // The array comes first, as it records what follows: the attribute pointers with the buffer
    // bound at that moment, or an index buffer itself.
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Type::Byte;
        glEnableVertexAttribArray(attribute.location);
        // Bytes are normalized, so 255 reaches the shader as 1. With a stride of 64, `first` at 10
        // and an offset of 16, reading starts at byte 656; GL ES 3.0 has no draw call that takes a
        // first instance, so `first` can serve for that.
        glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride),
                              // GL takes the offset into the bound buffer as a pointer.
                              reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
                                  first * stride + attribute.offset));
        glVertexAttribDivisor(attribute.location, step == Step::PerInstance ? 1 : 0);
    }
}

Texture2D::Texture2D(int width, int height, Format format, Sampling sampling)
    : name_(Generate(glGenTextures), [](GLuint id) { glDeleteTextures(1, &id); }),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      mipmaps_(sampling.mipmaps) {
    Bind(kEditingUnit);
    // A full chain down to 1x1 has as many levels as the longer side has bits: 300x200 needs 9,
    // from 300, 150, 75 down to 1.
    const int levels =
        mipmaps_ ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width_, height_)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), width_, height_);

    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : std::array<GLenum, 2>{GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Reading the texture then compares with a reference depth, as `sampler2DShadow` requires.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture2D::Upload(std::span<const Pixel> rows, int firstRow) {
    Bind(kEditingUnit);
    // The number of rows follows from the size of the span, which must therefore hold whole rows.
    // Pixels of four bytes satisfy GL's default row alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, static_cast<GLsizei>(rows.size()) / width_, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.data());
    // The smaller levels are rebuilt after every upload, even of a single row, or they would go on
    // showing the old picture.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::Bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_.Id());
}

Framebuffer::Framebuffer(int width, int height)
    : name_(Generate(glGenFramebuffers), [](GLuint id) { glDeleteFramebuffers(1, &id); }),
      width_(width),
      height_(height) {}

void Framebuffer::Attach(const Texture2D& texture, Format format) {
    Bind();
    // The framebuffer does not own the texture, which has to outlive its use here.
    glFramebufferTexture2D(GL_FRAMEBUFFER, AttachmentOf(format), GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::AddStorage(Format format, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);

    Name& storage = format == Format::Depth ? depthStorage_ : colorStorage_;
    storage = Name(Generate(glGenRenderbuffers), [](GLuint id) { glDeleteRenderbuffers(1, &id); });
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    // Asking for more samples than GL offers is an error, so 8 becomes 4 where 4 is the most.
    // Colour and depth pass through the same limit, which keeps their counts equal, as a
    // framebuffer needs.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), StorageOf(format), width_, height_);
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, AttachmentOf(format), GL_RENDERBUFFER, storage.Id());
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_.Id());
    glViewport(0, 0, width_, height_);
}

void Framebuffer::ResolveTo(const Framebuffer& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.name_.Id());
    // Resolving samples allows no scaling, so both framebuffers must have the same size. Depth is
    // not copied, and both bindings stay changed.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyToBound(glm::ivec2 corner) const {
    // Only the reading side is bound here; the copy lands in whatever the caller bound for
    // drawing, unscaled, with its lower left at `corner`.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_.Id());
    glBlitFramebuffer(0, 0, width_, height_, corner.x, corner.y, corner.x + width_, corner.y + height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bind();
    Bitmap bitmap(width_, height_);
    // Reading into memory waits until the GPU has finished drawing.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace fizzwick::gl
