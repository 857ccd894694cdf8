#pragma once

namespace pelquin {

// What a TButton holds, behind its d-pointer.
struct TButtonPrivate
{
    int modalResult = 0;
    bool cancel = false;
};

} // namespace pelquin
