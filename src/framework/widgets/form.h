#pragma once

#include <string>
#include <vector>

#include "engine/ui.h"

namespace fizzwick::inline Brackwen::inline Framework {

struct FormInput {
    void Describe(Fields& fields);

    std::string Id;
    Ref<InputField> Input;
};

/// Base of a few text fields with a button that sends them.
class Form : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Submit() = 0;
    void ClearInputFields() const;

    /// Empty without one.
    Ref<InputField> FindInputFieldById(std::string_view id) const;

    std::vector<FormInput> InputFields;
    Ref<Button> submitButton;
    /// Raised after Submit.
    Event<> SubmitAction;

protected:
    void OnStart() override;
};

}  // namespace fizzwick::inline Brackwen::inline Framework
