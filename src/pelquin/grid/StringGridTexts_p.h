#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace pelquin {

// The texts of a string grid's cells, packed: each as UTF-8 in large blocks shared by many,
// turned back into a QString only when it is read. A text costs its UTF-8 and the twelve bytes of
// its Text record; an empty one only those. Whatever a QString holds comes back the same, a
// lone surrogate as well (such a text is kept as UTF-16).
class StringGridTexts
{
public:
    // Where one text is kept: what the grid holds for each cell. The default is the empty text.
    struct Text
    {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t size = 0; // bytes; the top bit marks UTF-16
    };

    StringGridTexts();

    // Keeps a copy of `text`.
    Text Store(QStringView text);
    // The text kept there.
    QString Read(Text text) const;
    // The text kept there is no longer needed: its bytes go at the next Compact().
    void Forget(Text text);
    // Once more bytes are forgotten than still in use (and at least a block's worth), copies what
    // `texts` keep into blocks of their own and lets the old ones go, changing `texts` to match.
    void CompactIfWasteful(std::vector<Text> &texts);

private:
    struct Block
    {
        std::unique_ptr<char[]> bytes;
        std::uint32_t capacity = 0;
        std::uint32_t used = 0;
    };

    // Room for `bytes` more at the end of the last block, a new block where they do not fit.
    char *Reserve(std::uint32_t bytes);

    QStringEncoder m_utf8;
    // Stateless, so reading is not a change anyone could see.
    mutable QStringDecoder m_fromUtf8;
    std::vector<Block> m_blocks;
    std::size_t m_forgotten = 0;
    std::size_t m_kept = 0;
};

} // namespace pelquin
