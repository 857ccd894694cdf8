/*
 * Compares a written name with a list of candidates by counting the letters that differ and
 * returns the closest one, provided it is close enough to pass for a typing slip.
 */
#include "NearestName_p.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace pelquin {
namespace {

// Levenshtein's distance over one row of the table at a time.
qsizetype Distance(const QByteArray &from, const QByteArray &to)
{
    // After round i, row[j] holds the cost of turning the first i letters of one word into the
    // first j of the other; diagonal saves the previous round's row[j - 1] before it is
    // overwritten.
    std::vector<qsizetype> row(static_cast<std::size_t>(to.size()) + 1);
    std::iota(row.begin(), row.end(), qsizetype{0});
    for (qsizetype i = 1; i <= from.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype changed = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = row[at];
            row[at] = std::min({row[at] + 1, row[at - 1] + 1, changed});
        }
    }
    return row.back();
}

} // namespace

QByteArray NearestName(const QByteArray &written, const QByteArrayList &names)
{
    const QByteArray folded = written.toLower();
    QByteArray nearest;
    qsizetype least = -1;
    for (const QByteArray &name : names) {
        const qsizetype distance = Distance(folded, name.toLower());
        if (least < 0 || distance < least) {
            least = distance;
            nearest = name;
        }
    }
    // Seven written letters allow two changes (7 / 3), two letters still allow one; least stays -1
    // for an empty list.
    const bool near = least >= 0 && least <= std::max<qsizetype>(1, written.size() / 3);
    return near ? nearest : QByteArray();
}

} // namespace pelquin
