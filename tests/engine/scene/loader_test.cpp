/*
 * Loads nodes from XML and checks that attributes, references, events and templates end up in the
 * right fields, and that mistakes are reported with file and line. Each type lists its fields in
 * Describe, and the loader fills them by these names. The Loader fixture registers the components
 * and one palette colour before anything is loaded, and LoadRadio builds the tree that the tests
 * on fields and on copies share.
 */
#include "engine/scene/scene_fixture.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;

// The names in the XML match without regard to case here: both "square" and "Square" are read as
// Square.
enum class Shape { Round, Square };

struct Frame : Component {
    // One number is enough for both parts: size="4" gives (4, 4).
    void Describe(Fields& fields) override { fields.Optional("size", size); }

    Vec2 size{0};
};

struct Knob : Component {
    void Describe(Fields& fields) override {
        // A knob gets a Frame by itself, and the frame's size can stand on the <Knob> tag. If the
        // node brings its own <Frame>, as Bass does, that one serves and no second is added.
        fields.Needs<Frame>();
        fields.Optional("shape", shape);
        fields.Optional("tint", tint);
        fields.Optional("partner", partner);
        fields.Optional("onTurn", onTurn);
    }

    Shape shape = Shape::Round;
    Color tint;
    Ref<Knob> partner;
    Event<int> onTurn;
};

// Not a component: it is a plain value that a <presets> child element fills, with its own required
// fields and references.
struct Preset {
    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("levels", levels);
        fields.Optional("knob", knob);
    }

    std::string name;
    std::vector<int> levels;
    Ref<Knob> knob;
};

struct Radio : Component {
    void Describe(Fields& fields) override {
        // The XML need not give it: a node of that name below the radio fills it. None, or more
        // than one, is an error.
        fields.Required("volume", volume);
        fields.Optional("knobs", knobs);
        fields.Optional("presets", presets);
        fields.Optional("spare", spare);
        // In an event, a bare "Tune" gets the value that was raised, while "Tune(9)" gets its own
        // 9.
        fields.Action("Tune", &Radio::Tune);
        fields.Action("Rename", [this](const std::string& name) { GetNode().SetName(name); });
    }

    void Tune(int station) { stations.push_back(station); }

    Ref<Knob> volume;
    std::vector<Ref<Knob>> knobs;
    std::vector<Preset> presets;
    Ref<Knob> spare;
    std::vector<int> stations;
};

class Loader : public SceneFixture {
protected:
    Loader() {
        app->Components().Add<Frame, Knob, Radio>();
        AppState<Palette>().colors["good"] = {0, 1, 0};
    }

    static Ref<Radio> LoadRadio() {
        return LoadNode(R"xml(
            <Radio name="Radio" position="1 2 3" knobs="Panel/*">
              <presets name="Jazz" levels="1, 2" knob="Bass"/>
              <presets name="Quiet"/>
              <Node name="Panel">
                <Knob name="Volume" shape="square" size="4" tint="good*2/0.5" onTurn="Tune; Tune(9); Bass.SetActive(true)"/>
                <Node name="Label"/>
                <Node name="Bass" active="false"> <Knob partner="/Elsewhere"/> <Frame size="5 6"/> </Node>
              </Node>
            </Radio>)xml")
            .Get<Radio>();
    }
};

TEST_F(Loader, FillsFieldsOfEveryKind) {
    LoadNode(R"(<Knob name="Elsewhere"/>)");
    const Ref<Radio> radio = LoadRadio();
    const Ref<Knob> bass = radio->GetNode().Find("Panel/Bass")->Get<Knob>();

    EXPECT_EQ(radio->GetNode().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(radio->volume->shape, Shape::Square);
    EXPECT_EQ(radio->volume->tint, Color(0, 2, 0, 0.5f));
    EXPECT_EQ(radio->volume->Get<Frame>()->size, Vec2(4));
    EXPECT_EQ(bass->Get<Frame>()->size, Vec2(5, 6));
    EXPECT_EQ(bass->GetNode().RawComponents().size(), 2);
    EXPECT_THAT(radio->knobs, ElementsAre(radio->volume, bass));
    ASSERT_EQ(radio->presets.size(), 2);
    EXPECT_THAT(radio->presets[0].levels, ElementsAre(1, 2));
    EXPECT_EQ(radio->presets[0].knob, bass);

    // Clear leaves the actions from the XML in place, so raising 3 still gives 3 and then 9, and
    // wakes Bass.
    radio->volume->onTurn.Clear();
    radio->volume->onTurn.Raise(3);
    EXPECT_THAT(radio->stations, ElementsAre(3, 9));
    EXPECT_TRUE(bass->IsActiveAndEnabled());
}

TEST_F(Loader, ACopyPointsIntoItselfAndKeepsWhatPointsOutside) {
    const Ref<Knob> elsewhere = LoadNode(R"(<Knob name="Elsewhere"/>)").Get<Knob>();
    const Ref<Radio> original = LoadRadio();
    // Changed after loading, so the copy must take the value of the living original and not that
    // of the XML.
    original->volume->shape = Shape::Round;
    const Ref<Radio> copy = Instantiate(original);
    copy->volume->onTurn.Raise(1);

    EXPECT_EQ(copy->volume->GetNode().Path(), "Radio(Clone)/Panel/Volume");
    EXPECT_EQ(copy->volume->shape, Shape::Round);
    // References within the radio lead to the copy's own nodes, so the raise wakes the copied Bass
    // and leaves the original asleep.
    EXPECT_EQ(copy->presets[0].knob, copy->knobs[1]);
    EXPECT_EQ(copy->knobs[1]->partner, elsewhere);
    EXPECT_THAT(copy->stations, ElementsAre(1, 9));
    EXPECT_TRUE(copy->knobs[1]->GetNode().ActiveSelf());
    EXPECT_TRUE(original->stations.empty());
    EXPECT_FALSE(original->knobs[1]->GetNode().ActiveSelf());
}

TEST_F(Loader, PastesTemplatesWithTheirParameters) {
    Write("knob", R"(<Knob name="Spare" shape="Square"/>)");
    // "?" marks a parameter that has to be given, while size falls back to 1. The children of
    // <Use> take the place of <Slot/>, which puts First ahead of Last.
    Write("row", R"(<Template partner="?" size="1">
                      <Node name="Row"> <Slot/> <Knob name="Last" partner="${partner}" size="${size} 7"/> </Node>
                    </Template>)");
    // The attributes of <Use> win over the file's, so Volume is round. The repeat counts 1 and 2,
    // which gives Row2 the size "2 7". "@knob" refers to the template itself, which stays inactive
    // until a copy is made.
    Node& node = LoadNode(R"(
        <Radio name="Radio" spare="@knob">
          <Use template="knob" name="Volume" shape="Round"/>
          <Repeat count="2" from="1">
            <Use template="row" name="Row${i}" partner="Volume" size="${i}"> <Node name="First"/> </Use>
          </Repeat>
        </Radio>)");
    const Ref<Radio> radio = node.Get<Radio>();

    EXPECT_EQ(radio->volume->shape, Shape::Round);
    EXPECT_EQ(node.Find("Row2/Last")->Get<Knob>()->partner, radio->volume);
    EXPECT_EQ(node.Find("Row2/Last")->Get<Frame>()->size, Vec2(2, 7));
    EXPECT_EQ(node.Find("Row1")->RawChildren().front()->Name(), "First");
    EXPECT_FALSE(radio->spare->IsActiveAndEnabled());
    EXPECT_TRUE(Instantiate(radio->spare)->IsActiveAndEnabled());
}

TEST_F(Loader, StopsAtEveryMistakeWithItsFileAndLine) {
    // The radio around it does have a Volume, but a template may not reach out of its own file for
    // it.
    Write("reaching", "<Node name='R'>\n\n<Knob name='K' partner='Volume'/></Node>");
    Write("needy", "<Template a='?'><Node name='${a}'/></Template>");
    Write("loop", "<Node name='L'><Use template='loop'/></Node>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Node name='A'>", "text:3: Start-end tags mismatch"},
        {"<Dial name='A'/>", "text:2: there is no component or field <Dial>"},
        {"<Knob name='A'\n colour='red'/>", "text:3: <Knob> has no field \"colour\""},
        {"<Knob name='A' shape='Flat'/>", "text:2: shape: \"Flat\" is not one of Round, Square"},
        {"<Knob name='A' size='1 2 3'/>", "text:2: size: \"1 2 3\" is not 2 numbers"},
        {"<Knob name='A' size='1' size='2'/>", "text:2: \"size\" is given twice"},
        {"<Knob name='A' tint='bad'/>", "text:2: tint: there is no colour \"bad\""},
        {"<Radio name='A'/>", "text:2: Radio needs \"volume\""},
        {"<presets/>", "text:2: <presets> needs \"name\""},
        {"<Node name='N'/><Knob name='A' partner='N'/>", "text:2: partner: there is no node \"N\" with Knob"},
        {"<Knob name='Volume'/>", "could be Radio/Volume or Radio/Volume"},
        {"<Knob name='A' onTurn='Tun'/>", "text:2: onTurn: nothing here or above has an action Tun"},
        {"<Knob name='A' onTurn='Rename'/>", "text:2: onTurn: Rename: it needs a"},
        {"<Knob name='A' onTurn='Tune(x)'/>", "text:2: onTurn: Tune: \"x\" is not a whole number"},
        {"<Use template='absent'/>", "text:2: there is no file assets/absent.xml"},
        {"<Use template='needy'/>", "text:2: the template needs \"a\""},
        {"<Use template='loop'/>", "loop.xml:1: this template uses itself"},
        {"<Use template='reaching'/>", "reaching.xml:3: partner: there is no node \"Volume\""},
    };
    for (const auto& [mistake, message] : cases) {
        const std::string xml = fmt::format("<Radio name='Radio'><Knob name='Volume'/>\n{}\n</Radio>", mistake);
        EXPECT_THAT([&] { LoadNode(xml); }, FailsSaying<AssetError>(message));
        // A failed load must leave no half-built nodes in the scene.
        EXPECT_EQ(Scenes::Instance().Active().ChildCount(), 0);
    }
}

}  // namespace
}  // namespace fizzwick
