#include "Wine_p.h"

namespace pelquin {

// Built for systems other than Windows, where Wine runs no program of this build.
bool RunningUnderWine()
{
    return false;
}

} // namespace pelquin
