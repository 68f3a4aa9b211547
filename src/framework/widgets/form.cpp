/*
 * Ties a button to a set of text fields: a click calls the derived class's Submit and then raises
 * SubmitAction, whose listeners thus run after it. The fields can be emptied together or looked up
 * by id.
 */
#include "framework/widgets/form.h"

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

void FormInput::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("Input", Input);
}

void Form::Describe(Fields& fields) {
    fields.Optional("InputFields", InputFields);
    fields.Required("submitButton", submitButton);
    fields.Optional("SubmitAction", SubmitAction);
    fields.Action("ClearInputFields", &Form::ClearInputFields);
}

void Form::OnStart() {
    Listen(submitButton->onClick, [this] {
        Submit();
        SubmitAction.Raise();
    });
}

void Form::ClearInputFields() const {
    for (const FormInput& field : InputFields) field.Input->SetText("");
}

// With a duplicated id the first entry in InputFields wins.
Ref<InputField> Form::FindInputFieldById(std::string_view id) const {
    const auto found = std::ranges::find(InputFields, id, &FormInput::Id);
    return found == InputFields.end() ? nullptr : found->Input;
}

}  // namespace fizzwick::inline Brackwen::inline Framework
