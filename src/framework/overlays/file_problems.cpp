#include "framework/overlays/file_problems.h"

#include <deque>

#include "engine/host.h"
#include "framework/framework.h"
#include "framework/layers/layer_manager.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/info_box_view.h"
#include "framework/records/consent.h"

namespace fizzwick {
namespace {

using namespace ScriptLocalization;

std::string Describe(const FileProblem& problem) {
    std::string file = problem.file.string();
    switch (problem.kind) {
        case FileProblem::Kind::Damaged: {
            const std::string name = problem.file.filename().string();
            const ScriptTerm& term = name == "server.sqlite"      ? Saves::DamagedProgress
                                     : name == "device_id"        ? Saves::DamagedDevice
                                     : name == "credentials.json" ? Saves::DamagedSignIn
                                                                  : Saves::DamagedSettings;
            // Nothing can be written beside a file that could not be set aside.
            const std::string where = problem.copy.empty() ? Saves::LeftAsItIs("{FILE}", file)
                                                           : Saves::KeptAs("{FILE}", problem.copy.string());
            return term() + " " + where;
        }
        case FileProblem::Kind::NotWritable:
            if (problem.diskFull) return Saves::DiskFull("{FOLDER}", file);
            return ReplaceAll(Saves::ReadOnly("{FOLDER}", file), "{REASON}", problem.reason);
        case FileProblem::Kind::NotSaved:
            if (problem.file.filename() == "server.sqlite") {
                return Saves::ProgressNotSaved("{FOLDER}", problem.file.parent_path().string());
            }
            return Saves::NotSaved("{FILE}", file);
    }
    return file;
}

/// Each stays until the player has closed its box: one that another screen took away, as the end of a match does,
/// comes again.
struct Untold : Owner {
    std::deque<FileProblem> problems;

    void TellNext(Host& host) {
        for (FileProblem& problem : host.TakeFileProblems()) problems.push_back(std::move(problem));
        if (problems.empty()) return;
        const Ref<UIManager> screens = UIManager::Existing();
        const Ref<InfoBoxManager> box = InfoBoxManager::Existing();
        if (!screens || screens->Initializing || !box) return;
        // The terms come first, as they would cover the box.
        if (StoredConsent() != Consent::Valid || IsShown(Layer::TermOfUseLayer)) return;
        if (IsShown(Layer::InfoBox) || IsShown(Layer::Loading)) return;
        // A match and its end keep their screens to themselves.
        if (screens->ActiveEnvironment == GameEnvironment::Default) return;
        box->SetButtonTexts(ScriptLocalization::Shared::OkayText(), {}, {});
        box->ShowGeneric(Saves::Headline(), Describe(problems.front()),
                         {this, [this, box] {
                              // Another screen's box may have taken this one's place, and been closed.
                              if (box->infoBoxView->GetHeadlineText() == Saves::Headline()) problems.pop_front();
                          }});
    }
};

}  // namespace

void TellFileProblems(App& app) {
    app.On(Phase::Present).Subscribe(&app, [&app] { app.Get<Untold>().TellNext(app.GetHost()); });
}

}  // namespace fizzwick
