#pragma once

// The input mode of a field list: the form in which the game's input record travels, with each button as one bit.
// Such a record holds buttons, bools, and small unsigned integers or enums, 32 bits in all at most.

#include <utility>

#include "base/error.h"
#include "lockstep/fields.h"

namespace fizzwick::lockstep {

namespace detail {

template <class T>
constexpr int kInputWidth = std::same_as<T, bool> || std::same_as<T, Button> ? 1 : 8 * sizeof(T);

class InputBits {
public:
    explicit InputBits(PackedInput bits = 0) : bits_(bits) {}

protected:
    int Claim(int width) {
        if (used_ + width > kInputWidth<PackedInput>) throw Error("The input record is too wide");
        return std::exchange(used_, used_ + width);
    }

    PackedInput bits_;
    int used_ = 0;
};

struct InputPacker : InputBits {
    void operator()(std::string_view name, Button button) { (*this)(name, button.IsDown()); }

    template <class T>
    void operator()(std::string_view, T value) {
        bits_ |= static_cast<PackedInput>(value) << Claim(kInputWidth<T>);
    }

    PackedInput Result() const { return bits_; }
};

struct InputUnpacker : InputBits {
    using InputBits::InputBits;

    template <class T>
    void operator()(std::string_view, T& value) {
        const auto mask = static_cast<PackedInput>((uint64_t{1} << kInputWidth<T>)-1);
        value = static_cast<T>((bits_ >> Claim(kInputWidth<T>)) & mask);
    }
};

}  // namespace detail

template <class Input>
PackedInput PackInput(const Input& input) {
    detail::InputPacker packer;
    DescribeConst(input, packer);
    return packer.Result();
}

template <class Input>
Input UnpackInput(PackedInput bits) {
    Input input{};
    detail::InputUnpacker unpacker(bits);
    input.Describe(unpacker);
    return input;
}

}  // namespace fizzwick::lockstep
