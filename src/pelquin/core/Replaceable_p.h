#pragma once

#include <utility>

namespace pelquin {

// One replaceable part of the program (where the time of day comes from, where errors go), so
// that tests can put in their own: empty until something is put in, and each replacement hands
// back the part it replaced, for whoever put it in to put it back. Each seam names itself by a tag
// type of its own, so that two seams of one signature never share a slot.
template <typename Tag, typename Part> class Replaceable
{
public:
    // The part in use; empty until one is put in.
    static const Part &Current() { return Slot(); }
    // Puts \p part in and returns the part it replaces.
    static Part Replace(Part part) { return std::exchange(Slot(), std::move(part)); }

private:
    static Part &Slot()
    {
        static Part part;
        return part;
    }
};

} // namespace pelquin
