/*
 * Checks the save data from cipher and file format up to the store that decides when to write.
 * Open starts the app anew on the same host, so what a store then holds has come from disk. The
 * tests thus write with one store and read with the next, or put a file in place before opening.
 */
#include "framework/bare_framework.h"
#include "framework/core/updater.h"
#include "framework/save/data_management.h"
#include "framework/save/data_storage.h"
#include "framework/save/encrypt.h"
#include "framework/save/pair_formats.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first 32 characters are what the cipher uses; the rest must make no difference.
constexpr std::string_view kKeyText = "0123456789abcdefghijklmnopqrstuv and then some";

class SaveStore : public BareFramework {
protected:
    DataManagement& Open(SaveMethod method) {
        Restart();
        // The method has to be set before the store is loaded, since it decides which file is
        // read.
        GameConfig::Instance()->UseSaveMethod = method;
        LoadNode(R"(<Updater name="Updater"/>)");
        return *DataManagement::Instance();
    }

    std::filesystem::path File(const char* name) const { return host.DataFolder() / name; }
};

TEST(SaveCipher, AgreesWithTheOpensslCommandAndFallsBackForUnfitIds) {
    constexpr std::string_view kExpected = "e207887fdf628ab86333dd0c326252b2dce170c5ae20b69eb4bfb63a40308ae5";
    const std::string notAscii = "ä" + std::string(40, 'x');
    // The first text is used if it is fit, otherwise the second. Here 31 characters are too few,
    // and a letter beyond ASCII rules out the third case although it is long enough. With neither
    // fit, encrypting throws.
    for (const Encrypt& cipher :
         {Encrypt(kKeyText, ""), Encrypt(kKeyText.substr(1, 31), kKeyText), Encrypt(notAscii, kKeyText)}) {
        EXPECT_EQ(ToHex(cipher.EncryptStringToBytes("Bombs away, sixteen and more")), kExpected);
        EXPECT_EQ(cipher.DecryptStringFromBytes(FromHex(kExpected)), "Bombs away, sixteen and more");
    }
    EXPECT_THAT([] { Encrypt("", "").EncryptStringToBytes("text"); }, FailsSaying("Key"));
}

TEST(SaveFormats, TheBinaryReaderAcceptsNothingButPairs) {
    const Bytes good = PairsToBinary({Pair("a", 1), Pair("b", "two")});
    EXPECT_THAT(PairsFromBinary(good), ElementsAre(Pair("a", 1), Pair("b", "two")));
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(PairsFromBinary(ByteView(good).first(size)), FormatError);
    // The replacement has the same length, so only the type's name is wrong and not the layout.
    EXPECT_THROW(PairsFromBinary(AsBytes(ReplaceAll(AsText(good), ".Pair", ".Evil"))), FormatError);
    // Puts a wrong byte at each place in turn. The reader may refuse or still find at most two
    // pairs, but any other exception fails the test.
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes damaged = good;
        damaged[i] = 0x7F;
        try {
            EXPECT_LE(PairsFromBinary(damaged).size(), 2u);
        } catch (const FormatError&) {
            continue;  // As good as reading it, for a byte that does not matter.
        }
    }
}

TEST_F(SaveStore, PairsComeBackInTheOrderInWhichTheyWereLastSet) {
    for (const SaveMethod method : {SaveMethod::Xml, SaveMethod::BinaryCrypt}) {
        DataManagement& store = Open(method);
        store.Set("name", "first");
        store.Set("most", std::numeric_limits<int>::max());
        // Changing the value in place leaves the pair at the front.
        store.Get("name").SetValue(" <Zoë> & co ");
        // A number at its maximum stays there instead of overflowing, text counts as 0 and is left
        // alone, and a missing name starts at 1. Reading a missing name gives the default without
        // adding a pair.
        EXPECT_EQ(store.Increase("most"), std::numeric_limits<int>::max());
        EXPECT_EQ(store.Increase("name"), 0);
        EXPECT_EQ(store.Increase("new"), 1);
        EXPECT_EQ(store.Get("missing", 7).Int(), 7);
        store.ForceSaving();
        EXPECT_THAT(Open(method).Items(),
                    ElementsAre(Pair("name", " <Zoë> & co "), Pair("most", "2147483647"), Pair("new", 1)));
    }
    EXPECT_FALSE(exists(File("gamedata.bin")));
    EXPECT_FALSE(Contains(ReadTextFile(File("gamedata.dec")), "most"));
}

TEST_F(SaveStore, ItWritesTwoSecondsAfterTheFirstChangeOrInASlowFrameAfterOne) {
    const auto isSavedAfter = [this](int frames, float lastFrame) {
        DataManagement& store = Open(SaveMethod::Xml);
        // Removes the file of the previous case as well, which the third case relies on.
        store.Reset();
        for (int i = 0; i < frames; ++i) {
            // A change in every frame must not put off the write, as the two seconds count from
            // the first one.
            store.Increase("frames");
            Step();
        }
        Step(1, lastFrame);
        Restart();
        return exists(File("gamedata.xml"));
    };
    // 95 and 101 frames of 0.02 seconds make 1.9 and 2.02, on either side of two seconds. In the
    // other pair the last frame is slow: after 0.8 seconds it does not yet trigger the write,
    // after 1.1 it does.
    EXPECT_FALSE(isSavedAfter(95, 0.02f));
    EXPECT_TRUE(isSavedAfter(101, 0.02f));
    EXPECT_FALSE(isSavedAfter(40, 0.05f));
    EXPECT_TRUE(isSavedAfter(55, 0.05f));
}

TEST_F(SaveStore, ADamagedOrForeignFileIsReportedAndLeftAsItIs) {
    const std::string foreign(AsText(Encrypt(kKeyText, "").EncryptStringToBytes("from another device")));
    for (const auto& [method, name] :
         {std::pair(SaveMethod::BinaryCrypt, "gamedata.dec"), {SaveMethod::Xml, "gamedata.xml"}}) {
        ReplaceFile(File(name), foreign);
        DataManagement& store = Open(method);
        // Even a forced save must not overwrite a file that could not be read.
        store.ForceSaving();
        EXPECT_THAT(store.Items(), IsEmpty());
        EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith("defect")));
        EXPECT_EQ(ReadTextFile(File(name)), foreign);
        // Clears the log, so the next round again finds exactly one error.
        log.Take();
    }
}

}  // namespace

}  // namespace fizzwick
