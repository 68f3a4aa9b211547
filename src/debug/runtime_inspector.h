#pragma once

#include <string>

#include "engine/scene.h"

namespace fizzwick {

class Label;
struct RenderPipeline;

/// Shows the render settings of a quality level, one row a value, while it is active. The rows follow the settings as
/// they change.
class RuntimeInspector : public Component {
public:
    void Describe(Fields& fields) override;

    void Inspect(RenderPipeline& pipeline, const std::string& title);

private:
    void LateUpdate() override;

    Ref<Label> title_;
    Ref<Label> values_;
    RenderPipeline* inspected_ = nullptr;
};

}  // namespace fizzwick
