#include "settings/RegistryKey.h"

#include <gtest/gtest.h>

#include "TempProfile.h"

namespace lexicor::test {
namespace {

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.createKey(u"A\\B"));
        key.setKey(u"A\\B", false);
    }
    TempFolder folder;
    RegistryStore store{folder.file("settings.conf")};
    RegistryKey key{store};
};

} // namespace

// What each read makes of each kind of stored data.
TEST_F(RegistryKeyTest, ReadsFollowTheTypeAndSizeRules) {
    const struct {
        const char* name;
        RegistryValue stored;
        std::u16string asString;
        std::int32_t asInt; // ReadInt and ReadBinary32 alike
    } cases[] = {
        {"text", RegistryValue::text(u"Hej då"), u"Hej då", -7},
        {"expandableTextUnexpanded", RegistryValue::text(u"%HOME%", RegType::expandString),
         u"%HOME%", -7},
        {"textCutAtItsFirstZero", {RegType::string, {'a', 0, 0, 0, 'b', 0, 0, 0}}, u"a", -7},
        {"textWithoutTerminator", {RegType::string, {'a', 0, 'b', 0}}, u"ab", 0x00620061},
        {"emptyText", RegistryValue::text(u""), u"", -7},
        {"binary32", RegistryValue::binary32(-2), u"fallback", -2},
        {"dword", RegistryValue::dword(0x00FFCC99), u"fallback", 0x00FFCC99},
        {"eightBytes", {RegType::binary, std::vector<std::uint8_t>(8, 1)}, u"fallback", -7},
        {"twoBytes", {RegType::binary, {1, 0}}, u"fallback", -7},
        {"noData", {RegType::binary, {}}, u"fallback", -7},
        {"otherTypeOfFourBytes", {7, {1, 0, 0, 0}}, u"fallback", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store.setValue(u"A\\B", u"v", c.stored));
        EXPECT_TRUE(key.valueExists(u"v"));
        EXPECT_EQ(key.dataType(u"v"), c.stored.type);
        EXPECT_EQ(key.readString(u"v", u"fallback"), c.asString);
        EXPECT_EQ(key.readInt(u"v", -7), c.asInt);
        EXPECT_EQ(key.readBinary32(u"v", -7), c.asInt);
    }
    EXPECT_FALSE(key.valueExists(u"missing"));
    EXPECT_EQ(key.lastError(), RegError::fileNotFound);
    EXPECT_EQ(key.dataType(u"missing"), 0u);
    EXPECT_EQ(key.readString(u"missing", u"fb"), u"fb");
    EXPECT_EQ(key.readBinary32(u"missing", 9), 9);
    EXPECT_TRUE(key.valueExists(u"V")) << "names ignore letter case";
}

TEST_F(RegistryKeyTest, WritesStoreTheirTypes) {
    EXPECT_TRUE(key.writeString(u"s", u"ä\n"));
    EXPECT_TRUE(key.writeInt(u"d", -1));
    EXPECT_TRUE(key.writeBinary32(u"b", 1));
    EXPECT_TRUE(key.writeBinary(u"raw", {1, 2, 3}));
    EXPECT_EQ(*store.findValue(u"a\\b", u"s"),
              (RegistryValue{RegType::string, {0xE4, 0, '\n', 0, 0, 0}}));
    EXPECT_EQ(*store.findValue(u"A\\B", u"d"),
              (RegistryValue{RegType::dword, {255, 255, 255, 255}}));
    EXPECT_EQ(*store.findValue(u"A\\B", u"b"), (RegistryValue{RegType::binary, {1, 0, 0, 0}}));
    EXPECT_EQ(key.readBinary(u"raw"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(key.readBinary(u"s"), std::nullopt);
}

TEST_F(RegistryKeyTest, KeysRootsAndReset) {
    EXPECT_FALSE(key.setKey(u"A\\C", false)) << "missing and not to be created";
    EXPECT_EQ(key.lastError(), RegError::fileNotFound);
    EXPECT_EQ(key.currentPath(), u"A\\B");
    EXPECT_TRUE(key.setKey(u"A\\C\\D", true));
    EXPECT_TRUE(store.keyExists(u"A\\C"));
    EXPECT_EQ(key.currentPath(), u"A\\C\\D");
    EXPECT_FALSE(key.setKey(u"A\\\\E", true)) << "an empty key name";
    EXPECT_TRUE(key.setKey(u"", false));
    EXPECT_EQ(key.currentPath(), u"");
    EXPECT_TRUE(key.createKey(u"F"));
    EXPECT_EQ(key.currentPath(), u"F");

    EXPECT_FALSE(key.setRootKey(static_cast<RegistryRoot>(0x80000004)));
    EXPECT_EQ(key.rootKey(), RegistryRoot::currentUser);
    ASSERT_TRUE(key.setRootKey(RegistryRoot::classesRoot));
    EXPECT_FALSE(key.setKey(u".gls", true)) << "only the user's store exists here";
    EXPECT_FALSE(key.writeString(u"x", u"y"));
    EXPECT_FALSE(key.valueExists(u"x"));

    key.setLazyWrite(false);
    key.reset();
    EXPECT_EQ(key.rootKey(), RegistryRoot::currentUser);
    EXPECT_EQ(key.currentPath(), u"");
    EXPECT_TRUE(key.lazyWrite());
}

TEST_F(RegistryKeyTest, EagerWritingFlushesEveryWrite) {
    const auto file = folder.path() / "settings.conf";
    EXPECT_TRUE(key.writeBinary32(u"lazy", 1));
    EXPECT_FALSE(std::filesystem::exists(file));
    key.setLazyWrite(false);
    EXPECT_TRUE(key.writeBinary32(u"eager", 2));
    EXPECT_NE(readFile(file).find("eager = binary32:2"), std::string::npos);
}

} // namespace lexicor::test
