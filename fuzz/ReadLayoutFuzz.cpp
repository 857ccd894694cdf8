#include "FuzzTarget.h"

#include "pelquin/formbuilder/LayoutReader_p.h"

#include "pelquin/core/Exception.h"

#include <QBuffer>

// Any text at all: the reader either gives a layout or says "line N: what", and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    try {
        pelquin::ReadLayout(file);
    } catch (const pelquin::Exception &) {
    }
    return 0;
}
