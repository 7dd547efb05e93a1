/*
 * Checks how the engine treats data from outside itself: number texts, UTF-8, pictures, web
 * addresses and stored settings. Most tests hand good and bad input straight to one function and
 * expect the bad to be refused or replaced without harm to its neighbours. The store's test needs
 * a whole rig, because saving is tied to the engine's end.
 */
#include "engine/resources.h"
#include "engine/shell.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "lab/rig.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

TEST(Strings, NumbersReadAsPlainText) {
    EXPECT_EQ(numberText(9'999'999.0f), "9999999");
    // The nearest float is about 4.0999999, but the text must be the short one that was meant.
    EXPECT_EQ(numberText(4.1f), "4.1");
    EXPECT_EQ(numberText(1.0f / 3), "0.3333333");
    EXPECT_EQ(numberText(-0.0f), "0");
    EXPECT_EQ(numberText(123456789.5), "123456789.5");
}

TEST(Strings, OnlyAWholeNumberThatFitsIsAnInteger) {
    EXPECT_EQ(parseInt(" +1608\r\n"), 1608);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    // 2147483648 is one more than the largest int. Space is allowed around the number but not
    // inside it, and one sign at most.
    for (const char* text : {"", " ", "+", "+-1", "1.5", "12a", "1 2", "2147483648", "<html>"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

TEST(Strings, BrokenUtf8BecomesReplacementsAndSwallowsNothing) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé✈🛫")), "aé✈🛫");
    // Each bad byte gives one replacement: two for the cut sequence, whose following A survives,
    // and six for the rest. The literal is split before the A because a hex escape would otherwise
    // take it in as a digit.
    EXPECT_EQ(decodeUtf8("\xe2\x82"
                         "A\xc0\x80\xed\xa0\x80\xf0"),
              U"\ufffd\ufffdA\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd");
}

TEST(Picture, DecodesOnlyPicturesOfASaneSize) {
    const TempFolder folder;
    const auto encoded = [&](const Picture& picture) {
        picture.savePng(folder / "picture.png");
        return readFile(folder / "picture.png").value();
    };
    Picture small{{3, 2}};
    small.set(2, 1, colours::red);
    const std::string png = encoded(small);
    EXPECT_EQ(Picture::decode(png).value().at(2, 1), Rgba8{colours::red});

    // One pixel over the limit, in a file that is otherwise a proper PNG.
    EXPECT_FALSE(Picture::decode(encoded(Picture{{Picture::longestSide + 1, 1}})));
    EXPECT_FALSE(Picture::decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Picture::decode("<html>"));
}

TEST(Application, OpensOnlyWebAddresses) {
    struct Browser : Shell {
        void browse(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    Application application{browser};
    for (const char* address : {"HTTPS://example.org/a?b=c", "file:///etc/passwd", "javascript://x", "--help",
                                "http://", "http:///x", "http://a b", "http://a\n", "", "http://example.org"})
        application.openInBrowser(address);
    // The scheme may be in either case and a host must follow it, with no space or line break. An
    // accepted address is passed on unchanged.
    EXPECT_THAT(browser.opened, testing::ElementsAre("HTTPS://example.org/a?b=c", "http://example.org"));
}

TEST(Store, ReadsMissingOrMistypedKeysAsNothingAndIsSavedWhenTheEngineEnds) {
    // Outlives the rig in the inner block, so that it can be read after the engine has ended and
    // saved.
    StoreBackend disk;
    {
        const lab::Rig rig{{.storeBackend = &disk}};
        store().setFloat("rate", 6.5f);
        // Not a number is not stored: the 6.5 before it is what gets saved.
        store().setFloat("rate", NAN);
        EXPECT_EQ(store().getInt("rate"), 0);
        EXPECT_EQ(store().getString("absent"), "");
        EXPECT_TRUE(disk.load().empty());
    }
    EXPECT_EQ(disk.load(), (StoreEntries{{"rate", 6.5f}}));
}

} // namespace
} // namespace zv
