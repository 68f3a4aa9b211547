#pragma once

#include <string>

#include "lockstep/fields.h"

namespace fizzwick::lockstep {

/// Lists a record as one line for each field, `Entities.Bombs[3].Fuse = 17`. Every line carries its whole path, so a
/// diff of two dumps names the field that differs.
class FieldDumper {
public:
    FieldDumper(std::string& text, std::string_view root) : text_(text), path_(root) {}

    void operator()(std::string_view name, const auto& value) { DumpBelow(std::string(".").append(name), value); }

    void Dump(bool value) { AddLine(value ? "true" : "false"); }
    void Dump(FP value) { AddLine(ToString(value)); }
    void Dump(PlayerRef player) { AddLine(player.IsValid() ? std::to_string(player.Index()) : "none"); }
    void Dump(const std::string& text) { AddLine('"' + text + '"'); }

    template <WholeNumber T>
    void Dump(T value) {
        AddLine(std::to_string(value));
    }

    template <Enumeration T>
    void Dump(T value) {
        Dump(static_cast<std::underlying_type_t<T>>(value));
    }

    template <class T>
    void Dump(const std::optional<T>& value) {
        value ? Dump(*value) : AddLine("none");
    }

    template <class T, size_t Size>
    void Dump(const std::array<T, Size>& items) {
        DumpItems(items);
    }

    template <class T>
    void Dump(const std::vector<T>& items) {
        DumpItems(items);
    }

    template <Record T>
    void Dump(const T& record) {
        DescribeConst(record, *this);
    }

private:
    void DumpItems(const auto& items) {
        for (size_t i = 0; i < items.size(); ++i) DumpBelow('[' + std::to_string(i) + ']', items[i]);
    }

    void DumpBelow(const std::string& step, const auto& value) {
        path_ += step;
        Dump(value);
        path_.resize(path_.size() - step.size());
    }

    void AddLine(std::string_view value) { text_.append(path_).append(" = ").append(value) += '\n'; }

    std::string& text_;
    std::string path_;
};

/// The title on a line of its own, then the fields.
std::string DumpFields(std::string_view title, const auto& value) {
    std::string text = std::string(title) + '\n';
    FieldDumper(text, title).Dump(value);
    return text;
}

}  // namespace fizzwick::lockstep
