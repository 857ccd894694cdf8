#include "StringGridTexts_p.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace pelquin {
namespace {

// Large enough that a block holds thousands of lines, small enough that the last one's unused
// end costs little.
constexpr std::uint32_t BlockBytes = 256 * 1024;
constexpr std::uint32_t Utf16Mark = 0x8000'0000;
constexpr std::size_t LargestText = Utf16Mark - 1;

std::uint32_t Bytes(StringGridTexts::Text text)
{
    return text.size & ~Utf16Mark;
}

} // namespace

// A text that starts with a byte order mark keeps it: QString::fromUtf8() would drop it.
StringGridTexts::StringGridTexts()
    : m_utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless),
      m_fromUtf8(QStringDecoder::Utf8,
                 QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
{
}

char *StringGridTexts::Reserve(std::uint32_t bytes)
{
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < bytes) {
        const std::uint32_t capacity = std::max(BlockBytes, bytes);
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity, 0});
    }
    Block &last = m_blocks.back();
    return last.bytes.get() + last.used;
}

StringGridTexts::Text StringGridTexts::Store(QStringView text)
{
    if (text.isEmpty())
        return {};
    // Text that is not well-formed UTF-16 has no UTF-8 form that would give it back the same.
    const bool utf16 = !text.isValidUtf16();
    const auto room =
        static_cast<std::size_t>(utf16 ? text.size() * 2 : m_utf8.requiredSpace(text.size()));
    if (room > LargestText)
        throw std::length_error("a grid cell's text is too long");
    char *start = Reserve(static_cast<std::uint32_t>(room));
    std::size_t written = room;
    if (utf16)
        std::memcpy(start, text.data(), room);
    else
        written = static_cast<std::size_t>(m_utf8.appendToBuffer(start, text) - start);
    Block &last = m_blocks.back();
    const Text kept{static_cast<std::uint32_t>(m_blocks.size() - 1), last.used,
                    static_cast<std::uint32_t>(written) | (utf16 ? Utf16Mark : 0)};
    last.used += static_cast<std::uint32_t>(written);
    m_kept += written;
    return kept;
}

QString StringGridTexts::Read(Text text) const
{
    const std::uint32_t bytes = Bytes(text);
    if (bytes == 0)
        return {};
    const char *start = m_blocks[text.block].bytes.get() + text.offset;
    if (!(text.size & Utf16Mark))
        return m_fromUtf8.decode(QByteArrayView(start, bytes));
    // Copied byte for byte: the text need not start on a QChar's boundary in its block.
    QString read(bytes / 2, Qt::Uninitialized);
    std::memcpy(read.data(), start, bytes);
    return read;
}

void StringGridTexts::Forget(Text text)
{
    m_forgotten += Bytes(text);
    m_kept -= Bytes(text);
}

void StringGridTexts::CompactIfWasteful(std::vector<Text> &texts)
{
    if (m_forgotten < BlockBytes || m_forgotten <= m_kept)
        return;
    std::vector<Block> old = std::exchange(m_blocks, {});
    for (Text &text : texts) {
        const std::uint32_t bytes = Bytes(text);
        if (bytes == 0)
            continue;
        char *start = Reserve(bytes);
        std::memcpy(start, old[text.block].bytes.get() + text.offset, bytes);
        Block &last = m_blocks.back();
        text.block = static_cast<std::uint32_t>(m_blocks.size() - 1);
        text.offset = last.used;
        last.used += bytes;
    }
    m_forgotten = 0;
}

} // namespace pelquin
