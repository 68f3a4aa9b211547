#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

class Label;

/// The newest of the title's news. Showing it clears the news badge until newer news come.
class NewsView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;

private:
    void OnStart() override;
    void ShowNews();

    Ref<Label> newsHeadline_;
    Ref<Label> newsText_;
    Ref<Label> newsDateTime_;
};

}  // namespace fizzwick
