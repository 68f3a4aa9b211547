/*
 * Assets are written as short JSON lists, parsed against a few registered types and then looked up
 * or run. The database tests check lookup by guid and by id, and the message for each kind of bad
 * asset. The state machine tests record behaviour as text: actions and the Alarm decision append
 * to a Diary, and Think adds a space after each update, so one string shows what ran and when. A
 * machine's position lives in HFSMData, apart from the HFSMRoot that describes it.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "lockstep/asset_database.h"
#include "lockstep/hfsm.h"
#include "support/temp_folder.h"

namespace fizzwick::lockstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Boost : AssetObject {
    FP Amount;
    AssetRef<Boost> Next;

    void Members(JsonMembers& member) override {
        member("Amount", Amount);
        member("Next", Next);
    }
};

struct Diary : HFSMContext {
    std::string text;
    bool alarm = false;
};

struct Note : Action<Diary> {
    std::string Text;

    void Members(JsonMembers& member) override { member("Text", Text); }
    void Update(Diary& diary) const override { diary.text += Text; }
};

struct After : Decision<Diary> {
    FP Time;

    void Members(JsonMembers& member) override { member("Time", Time); }
    bool Decide(Diary& diary) const override { return diary.StateTime >= Time; }
};

struct Alarm : Decision<Diary> {
    bool Decide(Diary& diary) const override {
        // Leaves a mark each time it is asked, so the text also shows which decisions were
        // skipped.
        diary.text += '?';
        return diary.alarm;
    }
};

AssetTypes Types() {
    AssetTypes types;
    types.Add<Boost>("Boost");
    types.Add<HFSMRoot>("HFSMRoot");
    types.Add<Note>("Note");
    types.Add<After>("After");
    types.Add<Alarm>("Alarm");
    return types;
}

// Takes the assets without their brackets, so a case can hold two of them with a comma between.
AssetDatabase Parse(const std::string& assets) {
    return {Types(), Json::Parse("[" + assets + "]")};
}

std::string Graph(const std::string& states) {
    return R"({"Type": "HFSMRoot", "Guid": "bot", "States": [)" + states + "]}";
}

TEST(AssetDatabase, FindsByGuidAndByAnIdThatIgnoresWhatElseIsLoaded) {
    const TempFolder folder;
    const std::string slow = R"({"Type": "Boost", "Guid": "slow", "Amount": {"Raw": 3275}})";
    ReplaceFile(folder.Path() / "a.json", R"([{"Type": "Boost", "Guid": "fast", "Amount": 0.5, "Next": "slow"}])");
    ReplaceFile(folder.Path() / "more/b.json", slow);
    const auto loaded = AssetDatabase::Load(Types(), {folder.Path()});
    const AssetDatabase assets(Types(), Json::Parse(loaded.ToJson().Dump()));

    const auto* fast = assets.Find<Boost>("fast");
    ASSERT_TRUE(fast);
    // FP has 16 fractional bits, so 0.5 is 32768; the Raw form gives 3275 as it stands.
    EXPECT_EQ(fast->Amount.RawValue, 32768);
    EXPECT_EQ(assets.Find(fast->Next)->Amount.RawValue, 3275);
    EXPECT_EQ(fast->Next.Id, Parse(slow).Find("slow")->Id);
    EXPECT_EQ(assets.All<Boost>().size(), 2);

    EXPECT_FALSE(assets.Find("other"));
    EXPECT_FALSE(assets.Find<HFSMRoot>("fast"));
    EXPECT_FALSE(assets.Find(AssetRef<Boost>()));
}

TEST(AssetDatabase, SaysWhatIsWrongWithAnAsset) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Type": "Bost", "Guid": "a"})", "\"Bost\" is not a type"},
        {R"({"Type": "Boost"})", "has no Guid"},
        {R"({"Type": "Boost", "Guid": "a", "Amount": 1e300})", "Amount"},
        {R"({"Type": "Boost", "Guid": "a"}, {"Type": "Note", "Guid": "a"})", "the same id"},
        {Graph(""), "no states"},
        {Graph(R"({"Name": "A"}, {"Name": "A"})"), "two states"},
        {Graph(R"({"Name": "A", "Transitions": [{"To": "B"}]})"), "no state \"B\""},
        {Graph(R"({"Name": "A", "Actions": [{"Type": "Alarm"}]})"), "Alarm is not an action"},
        {Graph(R"({"Name": "1", "States": [{"Name": "2", "States": [{"Name": "3", "States": [{"Name": "4",
                   "States": [{"Name": "5"}]}]}]}]})"),
         "too deep"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Parse(bad.first); }, ThrowsMessage<FormatError>(HasSubstr(bad.second))) << bad.first;
    }
}

// Takes the diary by copy, so each call's text starts afresh, while data carries the state on to
// the next call.
std::string Think(const HFSMRoot& root, HFSMData& data, Diary diary, int updates) {
    for (int i = 0; i < updates; ++i) {
        root.Update(data, 1, diary);
        diary.text += ' ';
    }
    return diary.text;
}

TEST(StateMachine, AnOuterStateKeepsItsTimeWhileItsInnerStatesChange) {
    const AssetDatabase assets = Parse(Graph(R"(
        {"Name": "Work", "Actions": [{"Type": "Note", "Text": "W"}],
         "Transitions": [{"If": [{"Type": "After", "Time": 6}], "To": "Rest"}],
         "States": [
            {"Name": "Dig", "Actions": [{"Type": "Note", "Text": "d"}, {"Type": "Note", "Text": "!"}],
             "Transitions": [{"If": [{"Type": "After", "Time": 2}], "To": "Carry"}]},
            {"Name": "Carry", "Actions": [{"Type": "Note", "Text": "c"}],
             "Transitions": [{"If": [{"Type": "After", "Time": 2}], "To": "Dig"}]}]},
        {"Name": "Rest", "Actions": [{"Type": "Note", "Text": "R"}], "Transitions": [{"To": "Work"}]})"));
    const auto& root = *assets.Find<HFSMRoot>("bot");
    HFSMData data;
    root.Init(data);
    EXPECT_EQ(root.StateName(data), "Dig");
    // Time is added before transitions are tried, and the state arrived at acts in the same
    // update. Dig reaches 2 in the second update, giving Wc. In the sixth, Work reaches 6, its
    // time having run on while Dig and Carry took turns, and its transition wins over Dig's, which
    // is also due. Rest leaves in the seventh, as its transition has no condition.
    EXPECT_EQ(Think(root, data, {}, 9), "Wd! Wc Wc Wd! Wd! R Wd! Wd! Wc ");

    // There is no state 99, so the machine starts again at Work and Dig instead of failing.
    data.CurrentState = 99;
    EXPECT_EQ(Think(root, data, {}, 1), "Wd! ");
}

TEST(StateMachine, AsksNoDecisionAfterTheFirstTransitionThatHolds) {
    const AssetDatabase assets = Parse(Graph(R"(
        {"Name": "Idle", "Transitions": [{"If": [{"Type": "Alarm"}], "To": "Run"},
                                         {"If": [{"Type": "After", "Time": 2}], "Unless": [{"Type": "Alarm"}], "To": "Nap"}]},
        {"Name": "Run", "Actions": [{"Type": "Note", "Text": "run"}]},
        {"Name": "Nap", "Actions": [{"Type": "Note", "Text": "nap"}]})"));
    const auto& root = *assets.Find<HFSMRoot>("bot");
    // Init is not called for these two: the first update starts them at Idle by itself.
    HFSMData calm;
    HFSMData alarmed;
    // At time 1 After fails, so its Unless is not asked and there is one mark. At time 2 After
    // holds, and Alarm is asked once for each transition. When alarmed, the first transition holds
    // at once and the second is never tried.
    EXPECT_EQ(Think(root, calm, {}, 2), "? ??nap ");
    EXPECT_EQ(Think(root, alarmed, {.alarm = true}, 2), "?run run ");
}

}  // namespace
}  // namespace fizzwick::lockstep
