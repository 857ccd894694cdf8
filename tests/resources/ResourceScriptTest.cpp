// Reads back what the resource compiler made of the Windows resource script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using NameOrId = std::variant<std::uint16_t, std::u16string>;

constexpr std::uint16_t RtIcon = 3, RtGroupIcon = 14, RtVersion = 16, RtManifest = 24;

struct Resource
{
    // Each is either a number or a string. Two of them are equal only if they hold the same kind
    // and the same value, so number 1 never matches a name "1".
    NameOrId type, name;
    Bytes data;
};

std::uint32_t U32(const Bytes &b, std::size_t at)
{
    // Little-endian: BD 04 EF FE reads as 0xFEEF04BD. The top byte is made unsigned before the
    // shift, since a byte of 0x80 or more would otherwise reach the sign bit of an int. The caller
    // must have four bytes at this position.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const Bytes &b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Reads a type or name and moves the position past it. A first unit of 0xFFFF announces a number
// in the next one, so FF FF 18 00 gives 24; anything else is UTF-16 text up to a zero unit.
NameOrId ReadNameOrId(const Bytes &b, std::size_t &at)
{
    if (U16(b, at) == 0xFFFF) {
        at += 4;
        return U16(b, at - 2);
    }
    std::u16string name;
    for (; U16(b, at) != 0; at += 2)
        name += static_cast<char16_t>(U16(b, at));
    at += 2;
    return name;
}

// A .res file is a run of entries: sizes, type, name, fixed fields, then the data, each part
// aligned to four bytes.
std::vector<Resource> ReadResFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), {}};
    std::vector<Resource> resources;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t dataSize = U32(b, at), headerSize = U32(b, at + 4);
        std::size_t field = at + 8;
        // Braced initialisers run from left to right, so the type is read first and leaves the
        // position at the name.
        Resource r{ReadNameOrId(b, field), ReadNameOrId(b, field), {}};
        // Counting from the entry's start by its header size skips the fixed fields and any
        // padding after the name.
        const std::size_t data = at + headerSize;
        r.data.assign(b.begin() + static_cast<long>(data),
                      b.begin() + static_cast<long>(data + dataSize));
        // Entries without data are dropped, such as the empty one that opens a 32-bit .res file.
        if (dataSize > 0)
            resources.push_back(std::move(r));
        // Rounds up to a multiple of four: data ending at 45 puts the next entry at 48, and data
        // ending at 48 leaves it there.
        at = (data + dataSize + 3) & ~std::size_t{3};
    }
    return resources;
}

std::size_t Aligned(std::size_t at)
{
    return (at + 3) & ~std::size_t{3};
}

std::u16string ReadText(const Bytes &b, std::size_t &at)
{
    std::u16string text;
    for (; U16(b, at) != 0; at += 2)
        text += static_cast<char16_t>(U16(b, at));
    at += 2;
    return text;
}

// What a version resource states: its fixed file and product versions, and its texts by key.
struct VersionInfo
{
    std::uint32_t signature = 0;
    std::uint16_t file[4] = {}, product[4] = {};
    std::map<std::u16string, std::u16string> texts;
};

// A version resource is a tree of blocks: length, value length, type (1: text), key, then the
// value and the child blocks, each aligned to four bytes. The root's value is VS_FIXEDFILEINFO; a
// text's value length counts its UTF-16 units.
void ReadVersionBlock(const Bytes &b, std::size_t at, VersionInfo &info)
{
    // The length covers the whole block with its children, so it also bounds the search for them.
    const std::size_t end = at + U16(b, at), valueLength = U16(b, at + 2);
    const bool text = U16(b, at + 4) == 1;
    std::size_t field = at + 6;
    const std::u16string key = ReadText(b, field);
    std::size_t value = Aligned(field);
    if (key == u"VS_VERSION_INFO") {
        info.signature = U32(b, value);
        const std::size_t versions[2] = {value + 8, value + 16};
        for (int half = 0; half < 2; ++half) {
            std::uint16_t *numbers = half == 0 ? info.file : info.product;
            numbers[0] = U16(b, versions[half] + 2);
            numbers[1] = U16(b, versions[half]);
            numbers[2] = U16(b, versions[half] + 6);
            numbers[3] = U16(b, versions[half] + 4);
        }
    } else if (text && valueLength > 0) {
        // ReadText moves the position it is given; a copy keeps the value's start for finding the
        // children.
        std::size_t read = value;
        info.texts[key] = ReadText(b, read);
    }
    // A text of 13 letters and its terminator has a value length of 14 and takes 28 bytes; a
    // binary value is already counted in bytes.
    const std::size_t valueBytes = text ? valueLength * 2u : valueLength;
    for (std::size_t child = Aligned(value + valueBytes); child + 6 <= end;
         child = Aligned(child + U16(b, child))) {
        // A zero length would also leave the position where it is and repeat the loop for ever.
        if (U16(b, child) == 0)
            return; // padding, not a block
        ReadVersionBlock(b, child, info);
    }
}

// Widens each char to one unit without decoding, which is right for ASCII text only.
std::u16string Utf16(const std::string &text)
{
    return std::u16string(text.begin(), text.end());
}

#ifdef PELQUIN_RESOURCES_RES
constexpr const char *CompiledResources = PELQUIN_RESOURCES_RES;
#else
// Without a compiled script the path is null, and the tests below skip themselves instead of
// failing.
constexpr const char *CompiledResources = nullptr;
#endif

TEST(WindowsResources, holdTheManifestAndTheEightIconImages)
{
    if (!CompiledResources)
        GTEST_SKIP() << "MinGW's resource compiler (x86_64-w64-mingw32-windres) was not found when "
                        "the build was configured: the Windows resource script was not compiled "
                        "and is not checked";
    const auto resources = ReadResFile(CompiledResources);

    int manifests = 0, icons = 0;
    // Points into resources, which must stay alive and unchanged while the group is read.
    const Resource *group = nullptr;
    for (const Resource &r : resources) {
        if (r.type == NameOrId{RtManifest} && r.name == NameOrId{std::uint16_t{1}}) {
            ++manifests;
            const std::string text(r.data.begin(), r.data.end());
            EXPECT_NE(text.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
                      std::string::npos);
            EXPECT_NE(text.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
            EXPECT_NE(text.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
        }
        if (r.type == NameOrId{RtIcon})
            ++icons;
        if (r.type == NameOrId{RtGroupIcon} && r.name == NameOrId{std::u16string(u"MAINICON")})
            group = &r;
    }
    EXPECT_EQ(manifests, 1);
    EXPECT_EQ(icons, 8);
    ASSERT_NE(group, nullptr) << "no icon named MAINICON";

    // The group lists each image: width, height, colour count, reserved, planes, bits, ...
    ASSERT_EQ(U16(group->data, 4), 8);
    // A set ignores the order of the images, yet a repeated one still fails: eight entries would
    // then leave fewer than eight pairs.
    std::set<std::pair<int, int>> images;
    for (std::size_t i = 0; i < 8; ++i) {
        // A header of 6 bytes comes before entries of 14 bytes each, so the third image (i = 2)
        // starts at 34.
        const std::size_t entry = 6 + 14 * i;
        EXPECT_EQ(group->data[entry], group->data[entry + 1]) << "square";
        images.insert({group->data[entry], U16(group->data, entry + 6)});
    }
    const std::set<std::pair<int, int>> expected{{48, 8}, {48, 32}, {32, 8}, {32, 32},
                                                 {24, 8}, {24, 32}, {16, 8}, {16, 32}};
    EXPECT_EQ(images, expected);
}

// Explorer's Properties and Task Manager read the program's name, version and copyright from here.
TEST(WindowsResources, holdTheVersionOfTheProjectAndWhatTheProgramIs)
{
    if (!CompiledResources)
        GTEST_SKIP() << "MinGW's resource compiler (x86_64-w64-mingw32-windres) was not found when "
                        "the build was configured: the Windows resource script was not compiled "
                        "and is not checked";
    const auto resources = ReadResFile(CompiledResources);
    const Resource *version = nullptr;
    for (const Resource &r : resources)
        if (r.type == NameOrId{RtVersion} && r.name == NameOrId{std::uint16_t{1}})
            version = &r;
    ASSERT_NE(version, nullptr) << "no version resource number 1";
    VersionInfo info;
    ReadVersionBlock(version->data, 0, info);

    // A wrong signature would mean that the fixed value was not found where the reader looked, and
    // the versions below would be meaningless.
    EXPECT_EQ(info.signature, 0xFEEF04BDu);
    const std::uint16_t expected[4] = {PELQUIN_VERSION_MAJOR, PELQUIN_VERSION_MINOR,
                                       PELQUIN_VERSION_PATCH, 0};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), info.file));
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), info.product));
    const std::map<std::u16string, std::u16string> texts{
        {u"CompanyName", u"Pelquin Magic developers"},
        {u"FileDescription", u"Pelquin Magic"},
        {u"FileVersion", Utf16(PELQUIN_VERSION)},
        {u"InternalName", u"PelquinMagic"},
        {u"LegalCopyright", Utf16(PELQUIN_COPYRIGHT)},
        {u"OriginalFilename", u"PelquinMagic.exe"},
        {u"ProductName", u"Pelquin Magic"},
        {u"ProductVersion", Utf16(PELQUIN_VERSION)},
    };
    // Comparing the whole map also catches a text that is missing or one that was added to the
    // script but not here.
    EXPECT_EQ(info.texts, texts);
}

} // namespace
