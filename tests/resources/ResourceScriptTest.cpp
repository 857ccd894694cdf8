// Reads back what the resource compiler made of the Windows resource script.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using NameOrId = std::variant<std::uint16_t, std::u16string>;

constexpr std::uint16_t RtIcon = 3, RtGroupIcon = 14, RtManifest = 24;

struct Resource
{
    NameOrId type, name;
    Bytes data;
};

std::uint32_t U32(const Bytes &b, std::size_t at)
{
    // Little-endian: bytes 20 01 00 00 (hex) give 0x120. The top byte is cast first because a byte
    // promotes to int, where 0x80 or more shifted by 24 would not fit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const Bytes &b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Reads a type or name field and moves `at` past it, so that consecutive calls read consecutive
// fields.
NameOrId ReadNameOrId(const Bytes &b, std::size_t &at)
{
    // 0xFFFF marks a numeric id in the next two bytes; anything else starts a UTF-16 string that
    // ends with a zero unit.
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
    // A file that cannot be opened yields no bytes and so no resources, which the manifest and
    // icon counts then report.
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t dataSize = U32(b, at), headerSize = U32(b, at + 4);
        std::size_t field = at + 8;
        // Braced initialisers run left to right, so the type is read before the name, as they are
        // stored.
        Resource r{ReadNameOrId(b, field), ReadNameOrId(b, field), {}};
        // The header size leads straight to the data, past the padding and fixed fields that are
        // not read here.
        const std::size_t data = at + headerSize;
        r.data.assign(b.begin() + static_cast<long>(data),
                      b.begin() + static_cast<long>(data + dataSize));
        // Entries without data are dropped, such as the empty one that opens a 32-bit .res file.
        if (dataSize > 0)
            resources.push_back(std::move(r));
        // Rounds up to the next multiple of four: an end at 45 becomes 48, and 48 stays 48.
        at = (data + dataSize + 3) & ~std::size_t{3};
    }
    return resources;
}

#ifdef PELQUIN_RESOURCES_RES
constexpr const char *CompiledResources = PELQUIN_RESOURCES_RES;
#else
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
    // Points into `resources`, which is const and outlives every use of it.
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
    std::set<std::pair<int, int>> images;
    for (std::size_t i = 0; i < 8; ++i) {
        // A 6-byte header, with the count at offset 4, precedes entries of 14 bytes: entry 2
        // starts at 34 and its bit depth is at 40.
        const std::size_t entry = 6 + 14 * i;
        EXPECT_EQ(group->data[entry], group->data[entry + 1]) << "square";
        // The set merges duplicates, so eight entries can equal the eight expected pairs only if
        // each pair occurs once.
        images.insert({group->data[entry], U16(group->data, entry + 6)});
    }
    const std::set<std::pair<int, int>> expected{{48, 8}, {48, 32}, {32, 8}, {32, 32},
                                                 {24, 8}, {24, 32}, {16, 8}, {16, 32}};
    EXPECT_EQ(images, expected);
}

} // namespace
